/*
 * Furnishes a room by chance: each spawn point draws one weighted entry, which is spawned there
 * and given one of its animations. What stands still is turned and made a child of the room, while
 * a walker is left free of it. RoomObjects lists both kinds, which is how a refill finds what it
 * has to remove. Each random choice here draws from DecorationRandom().
 */
#include "shell/title/intro_room.h"

#include "core/animation/flip_books.h"
#include "core/animation/motion.h"
#include "core/helpers/list_extensions.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"

namespace vlmr {
namespace {

// Null means that nothing is to be spawned: the list is empty, its weights add up to nothing, or
// the draw gave no index. The pointer leads into the caller's list and is good only while that
// list stays unchanged.
const TemplateToSpawn* PickByWeight(const std::vector<TemplateToSpawn>& entries) {
  std::vector<int> weights;
  weights.reserve(entries.size());
  for (const TemplateToSpawn& entry : entries) weights.push_back(entry.Weight);
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  if (total <= 0) return nullptr;
  const int index = HVRandom::RandomWeightedSelect(DecorationRandom(), total, weights);
  return index >= 0 ? &entries[index] : nullptr;
}

// Answers whether the figure walks.
bool StartAnimation(SceneObject& figure, const std::vector<AnimationTrigger>& triggers) {
  // Without an animator or a trigger the figure counts as standing, so props take this way out.
  Animator* animator = figure.Get<Animator>();
  if (!animator || triggers.empty()) return false;
  const AnimationTrigger trigger = HVRandom::FromList(DecorationRandom(), triggers);
  // Switches the walking components off again for a trigger that does not move, so one template
  // can serve both. AutoMove is reached only on a figure that also has
  // RandomAnimationSpeedAndOffset.
  if (auto* pace = figure.Get<RandomAnimationSpeedAndOffset>()) {
    pace->SetEnabled(trigger.Move);
    if (auto* move = figure.Get<AutoMove>()) move->SetEnabled(trigger.Move);
  }
  animator->SetTrigger(trigger.AnimatorTriggerName);
  return trigger.Move;
}

// Figures face right at angle 0; left is a half turn about the y axis, which mirrors a flat
// picture.
void Face(SceneObject& object, FaceDirection direction) {
  const bool left = direction == FaceDirection::Random ? DecorationRandom().Int(0, 2) == 0
                                                       : direction == FaceDirection::Left;
  const Vec3 angles = object.LocalEuler();
  object.SetLocalEuler({angles.x, left ? 180 : 0, angles.z});
}

}  // namespace

void IntroRoom::SetRoomText(const std::string& paintingWord, int roomNumber, int totalRooms) {
  PaintingText->SetText(paintingWord);
  numbered.Emit(roomNumber, totalRooms);
}

void IntroRoom::InstantiateRoomObjects() {
  ListExtensions::DestroyObjectsAndClear(RoomObjects);
  for (const IntroSpawnPoint& point : SpawnPoints) Furnish(point);
}

void IntroRoom::Furnish(const IntroSpawnPoint& point) {
  const TemplateToSpawn* entry = PickByWeight(point.TemplatesToSpawn);
  if (!entry || !entry->Template) return;
  SceneObject& object = entry->Template.Instantiate();
  object.SetPosition(point.SpawnPos->Position());
  // Listed before the return for walkers below, since this list is their only tie to the room.
  RoomObjects.emplace_back(object);

  const bool walks = StartAnimation(object, entry->AnimationTriggers);
  if (auto* flipBook = object.Get<ProceduralSpriteAnimation>()) {
    const auto lists = static_cast<int>(flipBook->PotentialSprites.size());
    flipBook->ListIndex = DecorationRandom().Int(0, lists);
  }
  if (walks) return;
  Face(object, point.FaceDir);
  // The position is carried over the change of parent, so that the object stays on its spawn point
  // wherever the room stands.
  const Vec3 position = object.Position();
  object.SetParent(&Object());
  object.SetPosition(position);
}

}  // namespace vlmr
