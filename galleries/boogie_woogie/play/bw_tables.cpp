#include "galleries/boogie_woogie/play/bw_tables.h"

#include <fmt/core.h>

#include <map>

#include "core/helpers/list_extensions.h"
#include "core/helpers/string_extensions.h"
#include "engine/base/log.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr auto kFile = BWLevelData::kFile;

using StringExtensions::Joined;

// The indices of the levels that name each palette, but for copies of their neighbours, whose
// names are told at the neighbour's place.
std::map<std::string, std::vector<std::size_t>> NamedPalettes(const BWLevelData& table) {
  std::map<std::string, std::vector<std::size_t>> named;
  for (std::size_t i = 0; i < table.levels.size(); ++i) {
    if (table.placesAsWritten.InACopy(fmt::format("levels[{}]", i))) continue;
    for (const auto& overwrite : table.levels[i].AllCustomData<OverwriteColorPaletteAction>()) {
      std::vector<std::size_t>& levels = named[overwrite.ColorPalette];
      if (!ListExtensions::Contains(levels, i)) levels.push_back(i);
    }
  }
  return named;
}

// A level that names a palette that the file lacks asks for it: whether the slip is in the
// level's name or in the file's, which then holds a palette that no level names, cannot be known.
// So each such name is reported once, at the first level that names it, and the palettes that no
// level names are added to the report.
class PaletteCheck {
 public:
  PaletteCheck(const BWLevelData& table, const PaletteMap& palettes)
      : _palettes(palettes), _named(NamedPalettes(table)) {
    for (const auto& [name, colors] : palettes) {
      if (name != kDefaultPalette && !_named.contains(name)) _unnamed.push_back(name);
    }
  }

  // Gives the palette that the level plays in: its own or, for one that the file lacks, the
  // default one. A copy of a row (without a place) tells nothing.
  void Check(std::string& name, const std::optional<std::string>& place) {
    if (_palettes.contains(name)) return;
    if (place && !ListExtensions::Contains(_told, name)) {
      Report(name, *place);
      _told.push_back(name);
    }
    name = kDefaultPalette;
  }

 private:
  void Report(const std::string& name, const std::string& place) const {
    std::vector<std::string> known;
    for (const auto& [palette, colors] : _palettes) known.push_back(palette);
    std::vector<std::string> others;  // The other levels that name it.
    const std::vector<std::size_t>& levels = _named.at(name);
    for (std::size_t k = 1; k < levels.size(); ++k) {
      others.push_back(fmt::format("levels[{}]", levels[k]));
    }
    LogError(
        "{}: {}.OverwriteColorPaletteAction.ColorPalette: expected one of {}, found {}; {} in "
        "the colours of {}{}",
        kFile, place, Joined(known), Json(name).Dump(),
        others.empty() ? "the level plays"
                       : "it and " + Joined(others) + ", which name it too, play",
        kDefaultPalette,
        _unnamed.empty() ? ""
                         : fmt::format(" ({}'s {} {} named by no level)", kPalettesFile,
                                       Joined(_unnamed), _unnamed.size() == 1 ? "is" : "are"));
  }

  const PaletteMap& _palettes;
  const std::map<std::string, std::vector<std::size_t>> _named;
  std::vector<std::string> _unnamed;
  std::vector<std::string> _told;
};

// False for an entry that names what nothing answers and is left out. Told at its place, when it
// has one of its own (see PlacesAsWritten::KeepItems).
bool CheckEntry(CustomDataEntry& entry, const std::optional<std::string>& place,
                const BWSceneNames& scene, PaletteCheck& palettes) {
  if (auto* overwrite = std::get_if<OverwriteColorPaletteAction>(&entry)) {
    palettes.Check(overwrite->ColorPalette, place);
  } else if (const auto* sequence = std::get_if<PlaySequenceOnTargetFill>(&entry)) {
    const std::string& name = sequence->SequenceTemplate;
    if (!place) return scene.sequenceTemplates.contains(name);
    const std::string at = *place + ".PlaySequenceOnTargetFill.SequenceTemplate";
    return IsKnownDataName(kFile, at, name, scene.sequenceTemplates);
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
  PaletteCheck paletteCheck(table, palettes);
  PlacesAsWritten& places = table.placesAsWritten;
  for (std::size_t i = 0; i < table.levels.size(); ++i) {
    BwDetails& level = table.levels[i];
    const std::string place = fmt::format("levels[{}]", i);
    KeepKnownDataNames(kFile, places, place + ".PreLevelCommands", level.PreLevelCommands,
                       scene.commands);
    KeepKnownDataNames(kFile, places, place + ".PostLevelCommands", level.PostLevelCommands,
                       scene.commands);
    places.KeepItems(place + ".CustomData", level.CustomData,
                     [&](CustomDataEntry& entry, const std::optional<std::string>& at) {
                       return CheckEntry(entry, at, scene, paletteCheck);
                     });
  }
}

}  // namespace vlmr::ZeduzeDuraru
