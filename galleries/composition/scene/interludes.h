// The chapter titles, the stories and the studio, from data/levels/composition_interludes.json.
#pragma once

#include <map>
#include <string>

#include "core/commands/command_so.h"

namespace vlmr::CompositionRedBlueYellow {

class RoomLayout;

// By the names that the level table uses.
std::map<std::string, std::shared_ptr<CommandSO>> LoadInterludes(RoomLayout& layout);

}  // namespace vlmr::CompositionRedBlueYellow
