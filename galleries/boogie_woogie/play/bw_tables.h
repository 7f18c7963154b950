// The gallery's tables in data/, read once a run, and the check of the names that a level gives.
// A test may make its own Asset<BWTables> before the gallery opens.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/commands/command_so.h"
#include "core/singletons/singleton_asset.h"
#include "engine/scene/template.h"
#include "galleries/boogie_woogie/rules/bw_details.h"

namespace vlmr::ZeduzeDuraru {

inline constexpr auto kPalettesFile = "settings/boogie_woogie/palettes.json";
inline constexpr auto kDefaultPalette = "Day";

using PaletteMap = std::map<std::string, std::shared_ptr<const BWColorPalette>>;

struct BWTables : SingletonAsset<BWTables> {
  BWLevelData levelData = LoadData<BWLevelData>(BWLevelData::kFile);
  std::map<std::string, BWColorPalette> palettes =
      LoadData<std::map<std::string, BWColorPalette>>(kPalettesFile);

  // Always holds kDefaultPalette: without it in the file, the first palette or plain colours.
  PaletteMap SharedPalettes() const;
};

// What the scene offers by name.
struct BWSceneNames {
  const std::map<std::string, std::shared_ptr<CommandSO>>& commands;
  const std::map<std::string, Template<>>& sequenceTemplates;
};

// Reports each name of the table that nothing answers, at its place in the file, and leaves it
// out: an unknown palette gives way to kDefaultPalette, an unknown command or sequence is dropped.
void CheckLevelNames(BWLevelData& table, const PaletteMap& palettes, const BWSceneNames& scene);

}  // namespace vlmr::ZeduzeDuraru
