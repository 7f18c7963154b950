// The chapter titles, the stories and the studio, from data/levels/composition_interludes.json.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/commands/command_so.h"

namespace vlmr::CompositionRedBlueYellow {

class RoomLayout;

struct CompRGBLevelData;

inline constexpr auto kInterludesFile = "levels/composition_interludes.json";
using InterludeMap = std::map<std::string, std::shared_ptr<CommandSO>>;

struct Interludes {
  InterludeMap commands;  // By the names that the level table uses.
  // Of the file's top level, which CheckInterludeNames tells: such a key may be a name that the
  // scene asks for, misspelt.
  std::vector<std::string> unknownKeys;
  // Told as they were read, such as a story on a scenery that the file lacks: the names of the
  // level table that ask for them are dropped without a second word.
  std::vector<std::string> leftOut;
};

// The file is read once a launch. Without `tell`, a story that it leaves out is left out in
// silence: it was told at the gallery's first entry.
Interludes LoadInterludes(RoomLayout& layout, bool tell = true);

// Reports the names of the level table that no interlude answers and drops them, and reports an
// interlude that the scene asks for by name ("Studio", "Ending") and the file lacks. Each missing
// name is told once, where it is first asked for, with the other places that ask for it and with
// what the file holds that nothing asks for: its interludes that no level names, and its unknown
// keys, which are told alone when nothing is missing.
void CheckInterludeNames(CompRGBLevelData& table, const InterludeMap& interludes,
                         std::span<const std::string> unknownKeys = {},
                         std::span<const std::string> leftOut = {});

}  // namespace vlmr::CompositionRedBlueYellow
