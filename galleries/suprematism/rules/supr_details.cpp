/*
 * Turns a level index into the groups that the player has to find. GroupsOf holds the table, and
 * FillDetailsForLevel spreads its entries over the parallel lists of SuprDetails, leaving
 * MemoryColors empty for the deal.
 */
#include "galleries/suprematism/rules/supr_details.h"

namespace vlmr::ORMSK {
namespace {

struct Group {
  int size;
  bool sameColor;
};

constexpr Group Same(int size) { return {size, true}; }
constexpr Group Mixed(int size) { return {size, false}; }

// A new row must stay within kMaxShapes and kMaxColors. A same-coloured group costs one colour, a
// mixed one a colour for each shape: levels 8 and 9 take 6 shapes and all 6 colours, the default 9
// shapes but 3 colours. A negative index also ends at the default.
std::vector<Group> GroupsOf(int levelIndex) {
  // clang-format off
  switch (levelIndex) {
    case 0:                    return {Same(1)};
    case 1:                    return {Same(2)};
    case 2:                    return {Same(2), Same(2)};
    case 3:                    return {Same(2), Mixed(2)};
    case 4:                    return {Same(3)};
    case 5:                    return {Same(3), Same(2)};
    case 6:                    return {Mixed(2), Mixed(2)};
    case 7:                    return {Mixed(3), Mixed(2)};
    case 8: case 9:            return {Mixed(3), Mixed(3)};
    case 10:                   return {Same(4)};
    case 11:                   return {Same(3), Same(2), Same(2)};
    case 12: case 13: case 14: return {Same(2), Same(2), Same(2), Same(2)};
    default:                   return {Same(3), Same(3), Same(3)};
  }
  // clang-format on
}

}  // namespace

SuprDetails FillDetailsForLevel(int levelIndex) {
  SuprDetails details;
  for (const Group& group : GroupsOf(levelIndex)) {
    details.NrOfShapes += group.size;
    details.MemoryGroups.push_back(group.size);
    details.UseSameColorForGroup.push_back(group.sameColor);
    details.MemoryGroupsCompleted.push_back(false);
  }
  return details;
}

}  // namespace vlmr::ORMSK
