// One room of the title: a painting that shows one word, and furniture and figures picked by
// chance.
#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/template.h"

namespace vlmr {

class Text;

enum class FaceDirection { Right, Left, Random };

struct AnimationTrigger {
  std::string AnimatorTriggerName;
  bool Move = false;  // The figure walks.
};

struct TemplateToSpawn {
  vlmr::Template<> Template;  // An empty one leaves the place empty.
  std::vector<AnimationTrigger> AnimationTriggers;
  int Weight = 1;
};

struct IntroSpawnPoint {
  Handle<SceneObject> SpawnPos;
  FaceDirection FaceDir = FaceDirection::Right;
  std::vector<TemplateToSpawn> TemplatesToSpawn;
};

class IntroRoom final : public Component {
 public:
  void SetRoomText(const std::string& paintingWord, int roomNumber, int totalRooms);
  // Replaces what was spawned before.
  void InstantiateRoomObjects();
  void ResetRoom() { InstantiateRoomObjects(); }

  void OnFirstFrame() override { InstantiateRoomObjects(); }

  Handle<Text> PaintingText;
  std::vector<IntroSpawnPoint> SpawnPoints;
  std::vector<Handle<SceneObject>> RoomObjects;
  // With the room's number and the number of rooms, so that each room can hang its own painting.
  Signal<int, int> numbered;

 private:
  void Furnish(const IntroSpawnPoint& point);
};

}  // namespace vlmr
