/*
 * Deals a level's shapes and colours out to its groups, then judges the shapes as the player opens
 * them. The attempt under way is kept in SuprDetails, and whether a shape is open in its own
 * record. OpenShape judges one shape against the attempt, while CheckIfNewMatch counts the open
 * records, so the caller must clear Flipped on the shapes that OpenShape turns back before the
 * count can be right.
 */
#include "galleries/suprematism/rules/memory_rules.h"

#include <utility>

#include "core/helpers/list_extensions.h"

namespace vlmr::ORMSK::MemoryRules {
namespace {

std::vector<int> EndAttempt(SuprDetails& details) {
  details.CurrentMemoryGroup = kNoGroup;
  return std::exchange(details.CurrentFlippedShapes, {});
}

}  // namespace

void DealGroups(Random& random, SuprDetails& details, std::span<ShapeRecord* const> shapes,
                int nrOfColors) {
  std::vector<int> colorPool;
  ListExtensions::InitiateWithRange(colorPool, 0, nrOfColors);
  std::vector<ShapeRecord*> shapePool(shapes.begin(), shapes.end());

  for (int group = 0; group < std::ssize(details.MemoryGroups); ++group) {
    // Appends, so details must come with MemoryColors empty: a second deal would leave the first
    // one's colours in front.
    std::vector<int>& colors = details.MemoryColors.emplace_back();
    for (int tile = 0; tile < details.MemoryGroups[group]; ++tile) {
      // The first shape of a group draws in either case, which gives front() something to answer.
      // A same-coloured group of 3 thus takes one colour from the pool, a mixed one three.
      const bool repeats = tile > 0 && details.UseSameColorForGroup[group];
      colors.push_back(repeats ? colors.front()
                               : ListExtensions::GetRandomValueAndRemove(random, colorPool));
      ShapeRecord& shape = *ListExtensions::GetRandomValueAndRemove(random, shapePool);
      shape.MemoryGroupIndex = group;
      shape.MemoryGroupTileIndex = tile;
    }
  }
}

std::vector<int> OpenShape(SuprDetails& details, ShapeRecord& shape) {
  shape.Flipped = true;
  details.CurrentFlippedShapes.push_back(shape.ShapeIndex);
  const int current = details.CurrentMemoryGroup;
  const bool strays = current != kNoGroup && current != shape.MemoryGroupIndex;
  // A shape without a group ends the attempt even when it is the first one opened, where strays is
  // false. It was listed above, so the answer holds it too.
  if (strays || shape.MemoryGroupIndex == kNoGroup) return EndAttempt(details);
  details.CurrentMemoryGroup = shape.MemoryGroupIndex;
  return {};
}

std::optional<int> CheckIfNewMatch(SuprDetails& details, std::span<ShapeRecord* const> shapes) {
  for (int group = 0; group < std::ssize(details.MemoryGroups); ++group) {
    const auto open = std::ranges::count_if(shapes, [group](const ShapeRecord* shape) {
      return shape->Flipped && shape->MemoryGroupIndex == group;
    });
    // Without the second test a found group, whose shapes stay open, would be answered again at
    // the next call.
    if (open != details.MemoryGroups[group] || details.MemoryGroupsCompleted[group]) continue;
    details.MemoryGroupsCompleted[group] = true;
    EndAttempt(details);
    return group;
  }
  return std::nullopt;
}

bool CheckIfPuzzleSolved(const SuprDetails& details) {
  return !ListExtensions::Contains(details.MemoryGroupsCompleted, false);
}

}  // namespace vlmr::ORMSK::MemoryRules
