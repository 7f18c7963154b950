#include "galleries/boogie_woogie/play/bw_tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/helpers/list_extensions.h"
#include "engine/base/log.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr auto kFile = BWLevelData::kFile;

// The palette names that the levels give.
std::vector<std::string> NamedPalettes(const BWLevelData& table) {
  std::vector<std::string> names;
  for (const BwDetails& level : table.levels) {
    for (const auto& overwrite : level.AllCustomData<OverwriteColorPaletteAction>()) {
      if (!ListExtensions::Contains(names, overwrite.ColorPalette)) {
        names.push_back(overwrite.ColorPalette);
      }
    }
  }
  std::ranges::sort(names);
  return names;
}

// A palette that no level names, while a level names one that the file lacks, is a slip of the
// palettes file: it is reported there, and the levels that name the missing one are not. Answers
// the names so reported.
std::vector<std::string> CheckPaletteNames(const BWLevelData& table, const PaletteMap& palettes) {
  const std::vector<std::string> named = NamedPalettes(table);
  std::vector<std::string> missing;
  std::string quoted;  // "Night" or "Rain"
  for (const std::string& name : named) {
    if (palettes.contains(name)) continue;
    missing.push_back(name);
    quoted.append(quoted.empty() ? "" : " or ") += Json(name).Dump();
  }
  bool reported = false;
  for (const auto& [name, colors] : palettes) {
    if (missing.empty() || name == kDefaultPalette) continue;
    if (ListExtensions::Contains(named, name)) continue;
    LogError(
        "{}: {}: expected a name that a level gives, {}, found {}; no level plays in it, and "
        "those that name {} play in the colours of {}",
        kPalettesFile, name, quoted, Json(name).Dump(), quoted, kDefaultPalette);
    reported = true;
  }
  return reported ? missing : std::vector<std::string>();
}

// False for an entry that names what nothing answers. A palette that nothing answers is reported
// the first time only, and gives way to the default.
bool CheckEntry(CustomDataEntry& entry, const std::string& place, const PaletteMap& palettes,
                const BWSceneNames& scene, std::vector<std::string>& told) {
  if (auto* overwrite = std::get_if<OverwriteColorPaletteAction>(&entry)) {
    std::string& name = overwrite->ColorPalette;
    if (palettes.contains(name)) return true;
    if (!ListExtensions::Contains(told, name)) {
      IsKnownDataName(kFile, place + ".OverwriteColorPaletteAction.ColorPalette", name, palettes);
      told.push_back(name);
    }
    name = kDefaultPalette;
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
  std::vector<std::string> told = CheckPaletteNames(table, palettes);
  for (std::size_t i = 0; i < table.levels.size(); ++i) {
    BwDetails& level = table.levels[i];
    const std::string place = fmt::format("levels[{}]", i);
    KeepKnownDataNames(kFile, place + ".PreLevelCommands", level.PreLevelCommands, scene.commands);
    KeepKnownDataNames(kFile, place + ".PostLevelCommands", level.PostLevelCommands,
                       scene.commands);
    std::vector<CustomDataEntry> kept;
    for (std::size_t k = 0; k < level.CustomData.size(); ++k) {
      const std::string at = fmt::format("{}.CustomData[{}]", place, k);
      if (CheckEntry(level.CustomData[k], at, palettes, scene, told))
        kept.push_back(level.CustomData[k]);
    }
    level.CustomData = std::move(kept);
  }
}

}  // namespace vlmr::ZeduzeDuraru
