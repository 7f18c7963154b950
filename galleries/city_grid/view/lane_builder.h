// A little cart that finishes a figurative lane, fetching one block at a time from below the level.
#pragma once

#include <memory>

#include "core/animation/tween_timing_parameters.h"
#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "galleries/city_grid/rules/level_grid.h"

namespace vlmr::DarIrovUved {

class LaneBuilder final : public Component {
 public:
  // Before it is first active.
  void Init(std::shared_ptr<NYCLevelGrid> grid, const UnfinishedLane& lane,
            Template<Renderer> blockTemplate);

  // It works while its level is shown, and takes up the same cell again after a pause.
  void OnEnable() override;
  void OnDisable() override;

  // In these two the duration is a speed, in world units a second.
  TweenTimingParameters BringBlockAnimationParams{14, Ease::InOutSine};
  TweenTimingParameters GetNewBlockAnimationParams{22, Ease::InSine};
  TweenTimingParameters BuildAnimationParams{0.25f};
  float zPos = -0.5f;

 private:
  Task<> BuildLane();
  Task<> BuildCell(Vec2i cell);
  Tween DriveTo(Vec3 target, const TweenTimingParameters& pace);
  void TurnTowards(Vec2 target);
  void DropBlock();

  std::shared_ptr<NYCLevelGrid> _grid;
  UnfinishedLane _lane;
  Template<Renderer> _blockTemplate;
  Handle<SceneObject> _lastSpawnedBlock;
  Vec3 _blockStorageLocation;
  int _progressIndex = 0, _progressEndIndex = 0;
  Routine _building;
};

}  // namespace vlmr::DarIrovUved
