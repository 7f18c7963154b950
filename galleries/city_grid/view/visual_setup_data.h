// The gallery's shared tunables: depths, timings, colours, templates and debug switches.
#pragma once

#include "core/singletons/singleton_asset.h"
#include "engine/animation/ease.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/storage/within.h"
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

// Times are seconds, and any number plays: a fade, a move or a wait of no time or less is none, and
// a long one fails nothing but patience. Depths are world units, within 5 of the level; the camera
// stands 10 in front.
struct NYCVisualSetupData final : SingletonAsset<NYCVisualSetupData> {
  static constexpr auto kFile = "settings/city_grid.json";

  Within<float, "-5..5"> LetterZPos = 0;
  Within<float, "-5..5"> WordZPos = -0.3f;
  Within<float, "-5..5"> FigurativeTileZPos = -1;  // Of bridges.
  Within<float, "-5..5"> PickupCounterDigitZPos = -0.1f;
  Within<float, "-5..5"> WallZ = 0;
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
