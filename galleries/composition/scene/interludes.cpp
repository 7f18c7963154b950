#include "galleries/composition/scene/interludes.h"

#include <fmt/core.h>

#include "core/helpers/list_extensions.h"
#include "core/helpers/string_extensions.h"
#include "core/singletons/singleton_asset.h"
#include "engine/base/log.h"
#include "galleries/composition/play/interlude_commands.h"
#include "galleries/composition/rules/level_data.h"
#include "galleries/composition/scene/interlude_templates.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

struct StoryData {
  std::string Scenery;
  std::vector<std::string> StoryBits;
  VLMR_FIELDS(Scenery, StoryBits)
};

struct InterludeData {
  CompRGBPuzzleMoveSet ChapterMoves;
  std::map<std::string, std::vector<std::string>> Chapters;
  std::map<std::string, StoryScenery> Sceneries;
  std::map<std::string, StoryData> Stories;
  std::optional<CompRGBPuzzleSetupData> Studio;  // Without one, no level can show the studio.
  VLMR_FIELDS(ChapterMoves, Chapters, Sceneries, Stories, Studio)
};

struct InterludeFile {
  InterludeData data;
  std::vector<std::string> unknownKeys;
};

bool IsFieldOfInterludes(std::string_view key) {
  std::string_view names = InterludeData::kFieldNames;
  while (!names.empty()) {
    if (detail::TakeName(names) == key) return true;
  }
  return false;
}

// The keys that it does not know are kept for the check of the names, not told as they are read.
void ReadJson(const Json& json, InterludeFile& file, Reading& reading) {
  Json::Object known;
  for (const Json::Member& member : detail::MembersOf(json)) {
    if (IsFieldOfInterludes(member.key)) {
      known.push_back(member);
    } else if (!ListExtensions::Contains(file.unknownKeys, member.key)) {
      file.unknownKeys.push_back(member.key);
    }
  }
  ReadJson(Json(std::move(known)), file.data, reading);
}

using StringExtensions::Joined;

// What the scene asks for by name, and where in the interludes file it would stand.
constexpr std::pair<const char*, const char*> kAskedByTheScene[] = {{"Studio", "Studio"},
                                                                    {"Ending", "Stories"}};

// The scene plays it itself; it shows the studio only where a level names it.
constexpr auto kPlayedByTheScene = "Ending";

// The places of the level table that name each interlude, in order, as written. A row that is a
// copy of its neighbour names what the neighbour names, which is told at the neighbour's place.
std::map<std::string, std::vector<std::string>> NamedInterludes(const CompRGBLevelData& table) {
  std::map<std::string, std::vector<std::string>> named;
  for (std::size_t i = 0; i < table.Levels.size(); ++i) {
    const CompRGBPuzzleSetupData& level = table.Levels[i];
    for (auto [names, field] : {std::pair(&level.PreLevelCommands, "PreLevelCommands"),
                                std::pair(&level.PostLevelCommands, "PostLevelCommands")}) {
      const std::string list = fmt::format("Levels[{}].{}", i, field);
      if (table.placesAsWritten.InACopy(list)) continue;
      for (std::size_t k = 0; k < names->size(); ++k) {
        named[(*names)[k]].push_back(table.placesAsWritten.Item(list, k));
      }
    }
  }
  return named;
}

// A name that the level table or the scene asks for and the file lacks: whether the slip is in the
// name or in the file, which then holds an interlude that nothing asks for or a key that it does
// not know, cannot be known. So each such name is told once, where it is first asked for, and what
// the file holds that nothing asks for is added.
class InterludeCheck {
 public:
  InterludeCheck(const CompRGBLevelData& table, const InterludeMap& interludes,
                 std::span<const std::string> unknownKeys, std::span<const std::string> leftOut)
      : _interludes(interludes),
        _named(NamedInterludes(table)),
        _unknown(unknownKeys),
        _leftOut(leftOut) {
    for (const auto& [name, command] : interludes) {
      _known.push_back(name);
      if (!_named.contains(name) && name != kPlayedByTheScene) _unnamed.push_back(name);
    }
  }

  // Whether a name of the level table is kept. A copy of a row (without a place) tells nothing.
  bool Keep(const std::string& name, const std::optional<std::string>& place) {
    if (_interludes.contains(name)) return true;
    if (place && !ListExtensions::Contains(_leftOut, name) && Tell(name)) {
      std::vector<std::string> others = _named.at(name);
      std::erase(others, *place);
      LogError("{}: {}: expected one of {}, found {}{}{}", CompRGBLevelData::kFile, *place,
               Joined(_known), Json(name).Dump(),
               others.empty() ? ""
                              : "; it and " + Joined(others) +
                                    ", which name it too, are "
                                    "passed over",
               Note());
    }
    return false;
  }

  // The interludes that the scene asks for, once the level table has been checked.
  void CheckTheScene() {
    for (const auto& [name, place] : kAskedByTheScene) {
      if (_interludes.contains(name) || ListExtensions::Contains(_leftOut, name) || !Tell(name)) {
        continue;
      }
      LogError("{}: {}: expected an interlude named \"{}\", found {}{}", kInterludesFile, place,
               name, _known.empty() ? "none" : "only " + Joined(_known), Note());
    }
    if (_told.empty()) {
      for (const std::string& key : _unknown) {
        LogError("{}: {}: unknown key, expected one of {}; left out", kInterludesFile, key,
                 InterludeData::kFieldNames);
      }
    }
  }

 private:
  // False when it has been told already.
  bool Tell(const std::string& name) {
    if (ListExtensions::Contains(_told, name)) return false;
    _told.push_back(name);
    return true;
  }

  std::string Note() const {
    std::vector<std::string> parts;
    if (!_unnamed.empty()) {
      parts.push_back(Joined(_unnamed) + (_unnamed.size() == 1 ? " is" : " are") +
                      " named by no level");
    }
    if (!_unknown.empty()) {
      const std::vector<std::string> keys(_unknown.begin(), _unknown.end());
      parts.push_back(Joined(keys) +
                      (keys.size() == 1 ? " is an unknown key" : " are unknown keys"));
    }
    if (parts.empty()) return "";
    return fmt::format(" ({}'s {})", kInterludesFile,
                       parts.size() == 1 ? parts[0] : parts[0] + "; " + parts[1]);
  }

  const InterludeMap& _interludes;
  const std::map<std::string, std::vector<std::string>> _named;
  std::span<const std::string> _unknown;
  std::span<const std::string> _leftOut;
  std::vector<std::string> _known;
  std::vector<std::string> _unnamed;
  std::vector<std::string> _told;
};

}  // namespace

Interludes LoadInterludes(RoomLayout& layout, bool tell) {
  const std::optional<InterludeFile>& file = TryReadOnceARun<InterludeFile>(kInterludesFile);
  Interludes interludes;
  if (!file) return interludes;
  const InterludeData* data = &file->data;
  interludes.unknownKeys = file->unknownKeys;
  InterludeMap& commands = interludes.commands;

  for (const auto& [name, lines] : data->Chapters) {
    const auto title = std::make_shared<ShowChapterTitleCommandSO>();
    title->TitleStrings = lines;
    title->Moves = data->ChapterMoves;
    title->ChapterTitleViewTemplate = ChapterTitleTemplate(layout);
    commands[name] = title;
  }
  for (const auto& [name, pages] : data->Stories) {
    const std::string place = fmt::format("Stories.{}.Scenery", name);
    if (!(tell ? IsKnownDataName(kInterludesFile, place, pages.Scenery, data->Sceneries)
               : data->Sceneries.contains(pages.Scenery))) {
      interludes.leftOut.push_back(name);
      continue;
    }
    const auto story = std::make_shared<ShowStoryBitsCommandSO>();
    story->StoryBits = pages.StoryBits;
    story->StoryBitsViewTemplate = StoryTemplate(data->Sceneries.at(pages.Scenery), layout);
    commands[name] = story;
  }
  if (data->Studio) {
    const auto studio = std::make_shared<ShowStudioCommandSO>();
    studio->StudioTemplate = StudioTemplate(*data->Studio, layout);
    commands["Studio"] = studio;
  }
  return interludes;
}

void CheckInterludeNames(CompRGBLevelData& table, const InterludeMap& interludes,
                         std::span<const std::string> unknownKeys,
                         std::span<const std::string> leftOut) {
  InterludeCheck check(table, interludes, unknownKeys, leftOut);
  for (std::size_t i = 0; i < table.Levels.size(); ++i) {
    CompRGBPuzzleSetupData& level = table.Levels[i];
    for (auto [list, field] : {std::pair(&level.PreLevelCommands, "PreLevelCommands"),
                               std::pair(&level.PostLevelCommands, "PostLevelCommands")}) {
      table.placesAsWritten.KeepItems(
          fmt::format("Levels[{}].{}", i, field), *list,
          [&](const std::string& name, const std::optional<std::string>& place) {
            return check.Keep(name, place);
          });
    }
  }
  check.CheckTheScene();
}

}  // namespace vlmr::CompositionRedBlueYellow
