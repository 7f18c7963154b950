// Two small components with which a scene ties things to one level.
#pragma once

#include "galleries/city_grid/rules/game_progression_data.h"
#include "galleries/city_grid/view/levels_runtime_data.h"

namespace vlmr::DarIrovUved {

// Nothing here watches the level: the event goes out only when CheckConditionAndThrowEvent is
// called, and again on each call while this level is the current one.
class NYCThrowWiredEventOnLevel final : public Component {
 public:
  explicit NYCThrowWiredEventOnLevel(int levelIndex) : _levelIndex(levelIndex) {}

  void CheckConditionAndThrowEvent() const {
    if (Progression().CurrentLevelIndex() == _levelIndex) event.Emit();
  }

  Signal<> event;

 private:
  int _levelIndex;
};

// Place does nothing while the level has no grid, and does not try again by itself, so it has to
// be called once the grid is there.
class NYCPlaceAtGridCenterForLevelIndexHelper final : public Component {
 public:
  NYCPlaceAtGridCenterForLevelIndexHelper(SceneObject& object, int levelIndex, Vec3 offset = {})
      : _placed(object), _levelIndex(levelIndex), _offset(offset) {}

  void Place() const {
    const auto grid = Levels().GetGridForLevelIndex(_levelIndex);
    if (grid) _placed->SetPosition(grid->Pos() + _offset);
  }

 private:
  Handle<SceneObject> _placed;
  int _levelIndex;
  Vec3 _offset;
};

}  // namespace vlmr::DarIrovUved
