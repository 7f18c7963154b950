#include "galleries/boogie_woogie/play/bw_tables.h"

#include <fmt/core.h>

#include "engine/base/log.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr auto kFile = BWLevelData::kFile;

// False for an entry that names what nothing answers.
bool CheckEntry(CustomDataEntry& entry, const std::string& place, const PaletteMap& palettes,
                const BWSceneNames& scene) {
  if (auto* overwrite = std::get_if<OverwriteColorPaletteAction>(&entry)) {
    const std::string at = place + ".OverwriteColorPaletteAction.ColorPalette";
    if (!IsKnownDataName(kFile, at, overwrite->ColorPalette, palettes)) {
      overwrite->ColorPalette = kDefaultPalette;
    }
  } else if (const auto* sequence = std::get_if<PlaySequenceOnTargetFill>(&entry)) {
    const std::string at = place + ".PlaySequenceOnTargetFill.SequenceTemplate";
    return IsKnownDataName(kFile, at, sequence->SequenceTemplate, scene.sequenceTemplates);
  }
  return true;
}

}  // namespace

PaletteMap BWTables::SharedPalettes() const {
  PaletteMap shared;
  for (const auto& [name, colors] : palettes) {
    shared[name] = std::make_shared<const BWColorPalette>(colors);
  }
  if (shared.contains(kDefaultPalette)) return shared;
  LogError("{}: expected a palette named \"{}\", for the levels that name none", kPalettesFile,
           kDefaultPalette);
  shared[kDefaultPalette] =
      palettes.empty() ? std::make_shared<const BWColorPalette>() : shared.begin()->second;
  return shared;
}

void CheckLevelNames(BWLevelData& table, const PaletteMap& palettes, const BWSceneNames& scene) {
  for (std::size_t i = 0; i < table.levels.size(); ++i) {
    BwDetails& level = table.levels[i];
    const std::string place = fmt::format("levels[{}]", i);
    KeepKnownDataNames(kFile, place + ".PreLevelCommands", level.PreLevelCommands, scene.commands);
    KeepKnownDataNames(kFile, place + ".PostLevelCommands", level.PostLevelCommands,
                       scene.commands);
    std::vector<CustomDataEntry> kept;
    for (std::size_t k = 0; k < level.CustomData.size(); ++k) {
      const std::string at = fmt::format("{}.CustomData[{}]", place, k);
      if (CheckEntry(level.CustomData[k], at, palettes, scene)) kept.push_back(level.CustomData[k]);
    }
    level.CustomData = std::move(kept);
  }
}

}  // namespace vlmr::ZeduzeDuraru
