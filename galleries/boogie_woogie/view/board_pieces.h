// The crossings, victories and targets that stand on a painting, and their journeys along its
// lanes.
#pragma once

#include "galleries/boogie_woogie/rules/bw_painting_model.h"
#include "galleries/boogie_woogie/view/crossing.h"
#include "galleries/boogie_woogie/view/target_block.h"

namespace vlmr::ZeduzeDuraru {

class BoardPieces final : public Component {
 public:
  // The model must outlast its use here.
  void SetModel(BWPaintingModel& model);
  void Clear();
  void SpawnCrossings(bool show);
  void SpawnTargets(bool show);

  // None on a cell without one.
  Crossing* CrossingAt(Vec2i cell) const;
  TargetBlock& Target(int index) const { return *_targetVisuals.at(index); }
  CrossingMaterials& Materials() { return _materials; }

  void FlipCrossingsVisually();
  void RemoveTunnelTints();
  void ShowGuidance(bool show);

  // Shows the hidden pieces. They drive in from the entrances in turn, except for those whose cell
  // has one of the flags.
  Task<> TweenInTargetsAndCrossings(TileState crossingsToSkip);
  // These move pictures only. Whatever has no way to the entrance stays.
  Task<> MoveCrossingsToEntrance(MoveCrossingToEntranceOnTargetFilledCommand so);
  Task<> MoveCrossingToEntranceRoutine(Handle<SceneObject> piece, Vec2i startCell,
                                       MoveCrossingToEntranceOnTargetFilledCommand so);

  void OnCreate() override;

 private:
  struct Obstacle {
    Vec2i cell;
    Handle<Crossing> crossing;
  };

  void SpawnCrossingShared(Vec2i gridPos, bool show);
  void SpawnVictory(Vec2i gridPos, bool show);
  void AddObstacle(Vec2i cell, Crossing& crossing, bool show);
  void Place(SceneObject& piece, Vec2i cell) const;
  std::vector<Vec2i> FindPath(Vec2i start, Vec2i end) const;
  Vec2i TakeNextStart(int& entrance) const;
  Tween TweenAlongPath(SceneObject& piece, const std::vector<Vec2i>& path, float secondsEach) const;

  BWPaintingModel* _model = nullptr;
  CrossingMaterials _materials;
  Handle<SceneObject> _crossingParent, _targetsParent;  // At the painting's lower-left corner.
  std::vector<Obstacle> _obstacles;                     // In the order of their making.
  std::vector<Handle<TargetBlock>> _targetVisuals;      // In the order of the solution.
};

}  // namespace vlmr::ZeduzeDuraru
