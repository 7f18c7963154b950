// The ranges of the numbers of data/: every file as shipped lies within them, and so does every
// default that a field falls back to.
#include <gmock/gmock.h>

#include <filesystem>
#include <variant>

#include "engine/storage/data_file.h"
#include "engine/storage/within.h"
#include "galleries/boogie_woogie/play/bw_tables.h"
#include "galleries/boogie_woogie/rules/bw_details.h"
#include "galleries/boogie_woogie/rules/level_generator.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "galleries/city_grid/rules/level_data.h"
#include "galleries/city_grid/view/visual_setup_data.h"
#include "galleries/composition/rules/level_data.h"
#include "galleries/composition/rules/settings.h"
#include "galleries/composition/scene/interlude_templates.h"
#include "galleries/composition/scene/interludes.h"
#include "galleries/red_tree/rules/draw_assignments.h"
#include "galleries/red_tree/rules/tree_game_data.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "galleries/suprematism/rules/suprematism_settings.h"
#include "galleries/suprematism/scene/memory_sub_game.h"
#include "shell/game/installation_timers.h"
#include "shell/options/info_menu_logic.h"
#include "shell/save/game_data_controller.h"
#include "shell/save/global_game_settings.h"
#include "tests/support/museum_driver.h"

namespace vlmr {
namespace {

using testing::IsEmpty;

template <typename T>
struct IsVariant : std::false_type {};
template <typename... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};

// Adds the place of every number of the value that lies outside its range. Within a list, a map or
// an optional it also looks at the default of what they hold, which a row falls back to.
template <typename T>
void FindOutside(const T& value, const std::string& place, std::vector<std::string>& outside) {
  if constexpr (WithinRange<T>) {
    if (!T::Holds(value)) outside.push_back(place);
  } else if constexpr (Record<T>) {
    std::string_view names = T::kFieldNames;
    value.VisitFields([&](const auto&... fields) {
      const auto field = [&](const auto& part) {
        const std::string_view name = detail::TakeName(names);
        FindOutside(part, place.empty() ? std::string(name) : place + "." + std::string(name),
                    outside);
      };
      (field(fields), ...);
    });
  } else if constexpr (IsVariant<T>::value) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (FindOutside(std::variant_alternative_t<I, T>{}, place, outside), ...);
    }(std::make_index_sequence<std::variant_size_v<T>>{});
  } else if constexpr (requires { value.has_value(); }) {
    FindOutside(value ? *value : typename T::value_type{}, place, outside);
  } else if constexpr (requires { typename T::mapped_type; }) {
    for (const auto& [key, item] : value) {
      if constexpr (std::convertible_to<decltype(key), std::string>) {
        FindOutside(item, place + "." + key, outside);
      } else {
        FindOutside(item, place + "[]", outside);
      }
    }
    FindOutside(typename T::mapped_type{}, place + "[]", outside);
  } else if constexpr (detail::Sequence<T>) {
    for (const auto& item : value) FindOutside(item, place + "[]", outside);
    FindOutside(typename T::value_type{}, place + "[]", outside);
  }
}

template <typename T>
std::vector<std::string> DefaultsOutsideTheirRanges() {
  std::vector<std::string> outside;
  FindOutside(T{}, "", outside);
  std::ranges::sort(outside);
  outside.erase(std::unique(outside.begin(), outside.end()), outside.end());
  return outside;
}

struct DataFile {
  std::string file;
  std::function<void(MuseumDriver&)> read;  // As the game reads it.
  std::function<std::vector<std::string>()> defaultsOutside;
};

// Into a record of its own, as a singleton asset is read.
template <typename T>
DataFile Read(std::string file) {
  const auto read = [file](MuseumDriver&) {
    EXPECT_TRUE(ReadDataJson(file, [](const Json& json, Reading& reading) {
      T record;
      ReadJson(json, record, reading);
    }));
  };
  return {file, read, DefaultsOutsideTheirRanges<T>};
}

// Each file of data/ that holds numbers, but for the terms, which the game reads as it starts.
std::vector<DataFile> DataFiles() {
  using namespace RedTree;
  using namespace ZeduzeDuraru;
  using namespace DarIrovUved;
  using namespace CompositionRedBlueYellow;
  using namespace ORMSK;
  return {
      Read<GameData>("LevelData/data.json"),
      Read<TreeGameData>("LevelData/treedata.json"),
      Read<DrawAssignmentsAsset>(DrawAssignmentsAsset::kFile),
      Read<BWLevelData>(BWLevelData::kFile),
      Read<NYCityLevelData>(NYCityLevelData::kFile),
      Read<CompRGBLevelData>(CompRGBLevelData::kFile),
      // Its record is the scene's own; its paintings are those of the level table.
      {kInterludesFile, [](MuseumDriver& game) { game.Enter(GalleryType::TheStyle); },
       DefaultsOutsideTheirRanges<StoryScenery>},
      Read<BlockColors>(BlockColors::kFile),
      Read<CreateLevelTimingSettings>(CreateLevelTimingSettings::kFile),
      Read<BWDebugSettings>(BWDebugSettings::kDevelopmentFile),
      Read<std::map<std::string, BWColorPalette>>(kPalettesFile),
      Read<BWVisualSettings>(BWVisualSettings::kFile),
      Read<NYCVisualSetupData>(NYCVisualSetupData::kFile),
      Read<NYCTileStateToColorMapSO>(NYCTileStateToColorMapSO::kFile),
      Read<CompRGBDebugSettings>(CompRGBDebugSettings::kFile),
      Read<CompRGBVisualSetupData>(CompRGBVisualSetupData::kFile),
      Read<CompRGBVisualSettings>(CompRGBVisualSettings::kFile),
      Read<GlobalGameSettings>(GlobalGameSettings::kFile),
      Read<InstallationTimes>("settings/installation.json"),
      Read<LinkSettings>(LinkSettings::kFile),
      Read<RedTreeSettings>(RedTreeSettings::kFile),
      Read<TreeSettings>(TreeSettings::kFile),
      Read<SuprematismSettings>(SuprematismSettings::kFile),
      Read<SubGameSettings>(SubGameSettings::kFile),
  };
}

TEST(DataRanges, EveryFileAsShippedIsReadWithoutAReport) {
  MuseumDriver game;
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty()) << "the terms";
  std::set<std::string> read;
  for (const DataFile& data : DataFiles()) {
    data.read(game);
    EXPECT_THAT(game.Log().TakeErrors(), IsEmpty()) << data.file;
    read.insert(data.file);
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
    const std::string file = entry.path().lexically_relative(DataFolder());
    if (entry.path().extension() != ".json" || file.starts_with("terms/")) continue;
    EXPECT_TRUE(read.contains(file)) << file << " is not read here";
  }
}

// A field that is refused, or that a file leaves out, takes its default; so must a row that is
// added by a mend. Only a field that a row must give may have none within its range.
TEST(DataRanges, EveryDefaultLiesWithinItsRange) {
  MuseumDriver game;  // Some records are assets.
  const std::map<std::string, std::vector<std::string>> withoutDefault = {
      {CompositionRedBlueYellow::CompRGBLevelData::kFile, {"Levels[].Cols", "Levels[].Rows"}},
      {CompositionRedBlueYellow::kInterludesFile, {"Painting.Cols", "Painting.Rows"}},
  };
  for (const DataFile& data : DataFiles()) {
    const auto expected = withoutDefault.find(data.file);
    EXPECT_EQ(data.defaultsOutside(),
              expected == withoutDefault.end() ? std::vector<std::string>() : expected->second)
        << data.file;
  }
}

}  // namespace
}  // namespace vlmr
