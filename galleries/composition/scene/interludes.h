// The chapter titles, the stories and the studio, from data/levels/composition_interludes.json.
#pragma once

#include <map>
#include <string>

#include "core/commands/command_so.h"

namespace vlmr::CompositionRedBlueYellow {

class RoomLayout;

struct CompRGBLevelData;

inline constexpr auto kInterludesFile = "levels/composition_interludes.json";
using InterludeMap = std::map<std::string, std::shared_ptr<CommandSO>>;

// By the names that the level table uses.
InterludeMap LoadInterludes(RoomLayout& layout);

// Reports the names of the level table that no interlude answers and drops them, and reports an
// interlude that the scene asks for by name ("Studio", "Ending") and the file lacks.
void CheckInterludeNames(CompRGBLevelData& table, const InterludeMap& interludes);

}  // namespace vlmr::CompositionRedBlueYellow
