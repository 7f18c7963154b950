// What a cube meets on its way: a turn, a bounce, a tunnel or a victory. Each kind has a colour and
// an emblem. A crossing is one unit wide; the board scales it to a cell.
#pragma once

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "galleries/boogie_woogie/rules/direction.h"
#include "galleries/boogie_woogie/view/crossing_materials.h"

namespace vlmr::ZeduzeDuraru {

class Crossing : public Component {
 public:
  using Palette = std::shared_ptr<const BWColorPalette>;

  virtual void InitCrossing(TileState crossingState, Palette detailsTileColors);
  TileState CrossingState() const { return _crossingState; }
  void UpdateState(TileState crossingState);
  // In the colour of a tail that passes through, until the next UpdateState.
  void Tint(TileState color);
  void InitGuidance();
  // Only turns have any.
  void ShowGuidance(bool show);

  // Turns over, and comes up as its opposite.
  virtual void FlipCrossing();
  // For a head that has arrived here.
  virtual Tween PlayCrossingAnimation(Direction prevDir, Direction newDir, SceneObject& snakeHead,
                                      TileState state);
  // Swells by a quarter and goes back.
  Tween Pulse();
  void DestroyMyself() { Object().Destroy(); }

  void OnEnable() override { ShowGuidance(false); }

  Handle<CrossingMaterials> materials;
  Handle<SpriteRenderer> Background;  // It is what turns over.
  Handle<SpriteRenderer> Emblem;      // Below the background.
  // Arrows that show a left turn, one for each side.
  std::vector<Handle<SpriteRenderer>> DirectionGuidanceOverlays;

 private:
  TileState _crossingState = TileState::None;
  Palette _tileColors;
  Tween _flip;
};

class VictoryObstacle final : public Crossing {
 public:
  void InitVictory(Vec2 size, Palette colorPalette);

  void FlipCrossing() override {}
  Tween PlayCrossingAnimation(Direction, Direction, SceneObject& snakeHead, TileState) override;
};

// Counter-clockwise, in degrees; 0 for Stop.
float TurnAngle(Direction prevDir, Direction newDir);
// Grows by the amount in the first half of the time, and shrinks by `back` in the second.
Tween Swell(SceneObject& object, Vec3 amount, Vec3 back, float seconds);

}  // namespace vlmr::ZeduzeDuraru
