// The memory game. All shapes that are open at one time must belong to one group; once all of its
// shapes are open, that group is found and stays open.
#pragma once

#include <optional>
#include <span>

#include "engine/base/random.h"
#include "galleries/suprematism/rules/supr_details.h"

namespace vlmr::ORMSK::MemoryRules {

// Deals the shapes out to the groups and fills details.MemoryColors. No colour serves two groups,
// and shapes that are left over belong to none. Too few shapes or colours throw.
void DealGroups(Random& random, SuprDetails& details, std::span<ShapeRecord* const> shapes,
                int nrOfColors);

// Answers the indices of the shapes that must now turn back, this one included; none if it fits.
std::vector<int> OpenShape(SuprDetails& details, ShapeRecord& shape);

// Marks the first group that has just become complete as found, and answers it.
std::optional<int> CheckIfNewMatch(SuprDetails& details, std::span<ShapeRecord* const> shapes);

bool CheckIfPuzzleSolved(const SuprDetails& details);

}  // namespace vlmr::ORMSK::MemoryRules
