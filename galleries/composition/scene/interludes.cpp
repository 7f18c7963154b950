#include "galleries/composition/scene/interludes.h"

#include <fmt/core.h>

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

}  // namespace

InterludeMap LoadInterludes(RoomLayout& layout) {
  const auto data = TryLoadData<InterludeData>(kInterludesFile);
  InterludeMap commands;
  if (!data) return commands;

  for (const auto& [name, lines] : data->Chapters) {
    const auto title = std::make_shared<ShowChapterTitleCommandSO>();
    title->TitleStrings = lines;
    title->Moves = data->ChapterMoves;
    title->ChapterTitleViewTemplate = ChapterTitleTemplate(layout);
    commands[name] = title;
  }
  for (const auto& [name, pages] : data->Stories) {
    const std::string place = fmt::format("Stories.{}.Scenery", name);
    if (!IsKnownDataName(kInterludesFile, place, pages.Scenery, data->Sceneries)) continue;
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
  return commands;
}

void CheckInterludeNames(CompRGBLevelData& table, const InterludeMap& interludes) {
  for (std::size_t i = 0; i < table.Levels.size(); ++i) {
    CompRGBPuzzleSetupData& level = table.Levels[i];
    for (auto [list, field] : {std::pair(&level.PreLevelCommands, "PreLevelCommands"),
                               std::pair(&level.PostLevelCommands, "PostLevelCommands")}) {
      const std::string place = fmt::format("Levels[{}].{}", i, field);
      KeepKnownDataNames(CompRGBLevelData::kFile, table.placesAsWritten, place, *list, interludes);
    }
  }
  for (const auto& [name, place] :
       {std::pair("Studio", "Studio"), std::pair("Ending", "Stories")}) {
    if (interludes.contains(name)) continue;
    std::string found;
    for (const auto& [known, command] : interludes)
      found.append(found.empty() ? "" : ", ") += known;
    LogError("{}: {}: expected an interlude named \"{}\", found {}", kInterludesFile, place, name,
             found.empty() ? "none" : "only " + found);
  }
}

}  // namespace vlmr::CompositionRedBlueYellow
