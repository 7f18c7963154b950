// One level of the memory game: the groups of colours that hide on the backs of its shapes, and how
// far the player has come in finding them.
#pragma once

#include <vector>

namespace vlmr::ORMSK {

// The most that any level needs.
inline constexpr int kMaxShapes = 9;
inline constexpr int kMaxColors = 6;

inline constexpr int kNoGroup = -1;

struct SuprDetails {
  int NrOfShapes = 0;  // Those that belong to a group.

  // One entry for each group.
  std::vector<int> MemoryGroups;  // Its number of shapes.
  std::vector<bool> UseSameColorForGroup;
  std::vector<std::vector<int>> MemoryColors;  // For each of its shapes, an index into the colours.
  std::vector<bool> MemoryGroupsCompleted;

  // What was opened since the last find or turn-back.
  int CurrentMemoryGroup = kNoGroup;
  std::vector<int> CurrentFlippedShapes;  // Shape indices, in the order of opening.
};

// What the rules know of a shape.
struct ShapeRecord {
  bool Flipped = false;  // From the end of its opening turn until it is told to turn back.
  int MemoryGroupIndex = kNoGroup;
  int MemoryGroupTileIndex = -1;  // Its place in that group.
  int ShapeIndex = -1;            // Its place in the painting.
};

// The level table. Every index beyond it gives the endless last level.
SuprDetails FillDetailsForLevel(int levelIndex);

}  // namespace vlmr::ORMSK
