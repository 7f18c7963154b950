// Brings visitors to the gallery's wall.
#pragma once

#include <vector>

#include "engine/scene/task.h"
#include "engine/scene/template.h"

namespace vlmr {

class VisitorBehaviour;

class UISpawnVisitors final : public Component {
 public:
  explicit UISpawnVisitors(SceneObject* paintingContainer = nullptr)
      : _paintingContainer(paintingContainer) {}

  // After half a second, or once the wall has stopped scrolling, new visitors take the place of the
  // old ones. They come to the part of the wall that is in view.
  void SpawnCharacters();
  void DestroyCharacters();

  int CharacterAmount = 3;
  std::vector<Template<VisitorBehaviour>> SpawnableCharacters;
  Handle<SceneObject> SpawnParent;  // The spawner's own object when empty.
  Vec2i YPosMinMax{12, 44};         // The band of floor on which they walk.
  Vec2 ScaleMinMax{50, 58};         // At the top of the band, and at its bottom.
  Vec2 MinMaxMoveSpeed{52, 76};
  float MoveSpeedToAnimationSpeedMultiplier = 1;

 private:
  Task<> Spawn();
  float ViewLeft() const;
  void SpawnOne();
  void StackByDepth();

  Handle<SceneObject> _paintingContainer;
  std::vector<Handle<SceneObject>> _spawnedCharacters;
  Routine _spawning;
};

// The museum's visitors, on a new last child of what scrolls with the wall. Their floor is that
// object's lower 100 units. The pointer goes through them.
UISpawnVisitors& AddVisitors(SceneObject& scrollingContent, SceneObject& paintingContainer);

}  // namespace vlmr
