#include "galleries/boogie_woogie/view/entrance_button.h"

#include <algorithm>

#include "core/effects/pulsate.h"
#include "engine/animation/tweens.h"
#include "engine/input/collider.h"
#include "engine/input/event_trigger.h"
#include "galleries/boogie_woogie/view/board_art.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "shell/look/contrast.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr float kArrowScale = 1.7f;
// World units across an arrow's rim: at least worth a finger, and at most what the band around the
// painting and two cells of the side hold (bw_settings.h, bw_details.cpp).
constexpr float kLeastRim = 0.3025f, kWidestRim = 0.425f;
constexpr float kNudge = 0.09f;  // World units by which a pressed arrow follows its cube.

// Pointing right, with a rim that keeps it clear of a wall of any brightness.
SceneObject& AddArrow(SceneObject& parent, float cell, Color color) {
  SceneObject& arrow = parent.AddChild("Arrow");
  const Sprite sprite = BoardSprite("entrance");
  AddUnitSprite(arrow, "Centre", sprite, color, {0, 0, -0.01f}).SetSize(Vec2(0.5f * cell));
  AddUnitSprite(arrow, "Rim", sprite, InkOn(color).WithAlpha(0.5f)).SetSize(Vec2(0.55f * cell));
  return arrow;
}

}  // namespace

void EntranceButton::Show(bool show) {
  show ? _appear.PlayForward() : _appear.PlayBackwards();
  Object().Get<BoxCollider2D>()->SetEnabled(show);
}

bool EntranceButton::IsShown() const { return Object().Get<BoxCollider2D>()->IsEnabled(); }

EntranceButton& AddEntranceButton(SceneObject& painting, const BWPaintingModel& model,
                                  int entranceIndex, bool pulsing) {
  const auto& settings = BWVisualSettings::Instance();
  const Direction inward = model.GetEntranceDirection(entranceIndex);
  const Vec2 cell = model.GetCellSize();
  const Vec2 place = model.GetWorldPosEntrance(entranceIndex, settings.frameThickness);
  SceneObject& object = painting.AddChild("Entrance" + std::to_string(entranceIndex),
                                          Vec3(place, settings.EntranceBtnZPos));
  object.Add<BoxCollider2D>(2.0f * (BWDirectionHelpers::IsHorizontal(inward)
                                        ? Vec2(settings.frameThickness, cell.y)
                                        : Vec2(cell.x, settings.frameThickness)));

  SceneObject& face = object.AddChild("Face");
  face.SetLocalEuler({0, 0, TurnAngle(Direction::Right, inward)});
  // The narrower side of a cell, so that an arrow of a grid of tall or wide cells keeps beside its
  // neighbours.
  const float side = std::min(cell.x, cell.y);
  SceneObject& arrow = AddArrow(face, side, model.Details().ColorPalette->PlayerColor);
  arrow.Add<Pulsate>(0.3f, Vec2(0.85f, 1.12f), true).SetEnabled(pulsing);

  // Small cells keep an arrow that is worth a finger, and large ones one that the band holds.
  const float rim = 0.55f * side;
  const float scale = std::clamp(kArrowScale, kLeastRim / rim, kWidestRim / rim);
  auto& button = object.Add<EntranceButton>(
      TweenScale(face, Vec3(scale), 0.25f).From(0).SetEase(Ease::OutBack).Reusable());
  button.Show(true);

  auto& trigger = object.Add<EventTrigger>();
  trigger.On(PointerEventType::Down).Connect(arrow, [&arrow, scale] {
    TweenLocalX(arrow, 0, 0.3f).From(kNudge / scale);
  });
  trigger.On(PointerEventType::Click).Connect(button, [&button] { button.pressed.Emit(); });
  return button;
}

}  // namespace vlmr::ZeduzeDuraru
