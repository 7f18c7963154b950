// The gallery's shared tunables: depths, timings, colours, templates and debug switches.
#pragma once

#include "core/singletons/singleton_asset.h"
#include "engine/animation/ease.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "galleries/city_grid/rules/camera_shots.h"
#include "galleries/city_grid/rules/level_data.h"
#include "galleries/city_grid/rules/tile_state.h"

namespace vlmr {
class Text;
}

namespace vlmr::DarIrovUved {

class Letter;
class NYCWord;

inline constexpr int kUnphotographedLayer = 8;

// Sorting orders, from the back. They hold from every camera angle, which depths would not.
namespace draw_order {
enum : int {
  kNight = -20,
  kWindows,
  kFrame,
  kBleed,
  kCells,
  kWalls,
  kOutline,
  kCars,
  kWords,
  kExit,
  kLetters,
  kBlockSides,
  kBlockTop,
  kCounter,
  kBuilders,
  kRain
};
}  // namespace draw_order

// What a depth of the settings is judged by: a piece on a cell, within half a cell of its middle; a
// letter, which a dead end's wall puts off its middle; or a digit of the counter on the block's
// top.
enum class DepthOf { ACell, ALetter, TheCounter };

// The depths at which such a piece is seen over its cell on every level of the table, under each
// level's camera: the cameras that look at the grid at a slant show a piece before or behind it off
// its place, and the more so the more rows a level shows.
DepthSpan DepthsSeenOnEveryLevel(const NYCityLevelData& table, DepthOf piece);

// Times are seconds, and any number plays: a fade, a move or a wait of no time or less is none, and
// a long one fails nothing but patience. Depths are world units from the cells, before them below
// 0; each is judged against every level of the table by Validate, and one that some level shows
// off its cell keeps its default, with one report. The defaults are 0, the one depth seen on its
// cell under every camera on every table.
struct NYCVisualSetupData final : SingletonAsset<NYCVisualSetupData> {
  static constexpr auto kFile = "settings/city_grid.json";

  float LetterZPos = 0;
  float WordZPos = 0;
  float FigurativeTileZPos = 0;      // Of bridges.
  float PickupCounterDigitZPos = 0;  // From the block's top.
  float WallZ = 0;
  float LevelTransitionDuration = 1;
  Ease LevelTransitionCameraZoomEase = Ease::InSine;
  float CamZoomOutDurationAfterLevelTransition = 0.1f;
  float DelayBetweenMoveAndZoomCam = 0;
  Ease LevelTransitionCameraMoveEase = Ease::Linear;
  float CameraBgColorTransitionDuration = 3;
  Ease CameraBgColorTransitionEase = Ease::InOutSine;
  float PoemFadeInDuration = 0.5f;
  float PoemTextFadeInDuration = 0.2f;
  // A key goes on once the newest line is in. The poem can be left meanwhile, for the next level.
  float PoemTextFadeInDelayPerWord = 0.2f;
  float PoemScrollToBottomDuration = 0.5f;
  float UnlockExitLaneTileDuration = 0.3f;
  float GridCellColorFadeInDuration = 0.2f;
  VLMR_FIELDS(LetterZPos, WordZPos, FigurativeTileZPos, PickupCounterDigitZPos, WallZ,
              LevelTransitionDuration, LevelTransitionCameraZoomEase,
              CamZoomOutDurationAfterLevelTransition, DelayBetweenMoveAndZoomCam,
              LevelTransitionCameraMoveEase, CameraBgColorTransitionDuration,
              CameraBgColorTransitionEase, PoemFadeInDuration, PoemTextFadeInDuration,
              PoemTextFadeInDelayPerWord, PoemScrollToBottomDuration, UnlockExitLaneTileDuration,
              GridCellColorFadeInDuration)
  void Validate() const;

  // Set by the scene.
  MaterialPtr RedCarMaterial, BlueCarMaterial;
  Template<Text> PoemLineTemplate;  // Also carries a LocalizedText.
  Template<> EmptyPoemLineTemplate;
  Template<Letter> PickupTemplate;
  Template<NYCWord> WordTemplate;
  Template<> WallTemplate;
};

inline const NYCVisualSetupData& VisualSetup() { return NYCVisualSetupData::Instance(); }

struct NYCTileStateToColorMapSO final : SingletonAsset<NYCTileStateToColorMapSO> {
  static constexpr auto kFile = "settings/city_grid_colors.json";

  NYCTileStateToColorMap Colors;
  VLMR_FIELDS(Colors)
};

inline const NYCTileStateToColorMap& TileColors() {
  return NYCTileStateToColorMapSO::Instance().Colors;
}

struct NYCDebugSettings final : SingletonAsset<NYCDebugSettings> {
  // All but ResetOnStart.
  void Reset() {
    ShowGridCoords = ShowGridIndices = ShowGridStates = false;
    OverwriteStartLevelIndex = SkipPostLevelCommands = false;
    StartLevelIndex = 0;
  }

  bool ResetOnStart = false;  // Heeded in a development build; any other always resets.
  bool ShowGridCoords = false;
  bool ShowGridIndices = false;
  bool ShowGridStates = false;
  bool OverwriteStartLevelIndex = false;
  int StartLevelIndex = 0;
  bool SkipPostLevelCommands = false;
};

}  // namespace vlmr::DarIrovUved
