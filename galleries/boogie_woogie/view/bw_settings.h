// The settings that the board, its crossings and its cubes share.
#pragma once

#include "core/singletons/singleton_asset.h"
#include "engine/animation/curve.h"
#include "engine/scene/task.h"
#include "galleries/boogie_woogie/rules/bw_painting_model.h"

namespace vlmr::ZeduzeDuraru {

// Times are seconds. A smaller depth is further in front.
struct BWVisualSettings : SingletonAsset<BWVisualSettings> {
  static constexpr auto kFile = "settings/boogie_woogie/visual.json";

  float FadeOutDurOnWrongPath = 0.9f;
  float FadeOutDurOnPuzzleSolved = 0.7f;
  float CrossingZPos = -0.3f;
  float StoryTextZPos = -0.05f;
  float EntranceBtnZPos = -0.5f;
  float HintZPos = -2;
  float frameThickness = 0.45f;  // Of the band around the painting in which the entrances stand.

  float playerMoveOneTileDurationDefault = 0.06f;
  float playerMoveOneTileMultiplyOnPressAgain = 0.5f;
  float waitAtCrossingDuration = 1;
  Curve carCurve;  // Of a cube's step.

  VLMR_FIELDS(FadeOutDurOnWrongPath, FadeOutDurOnPuzzleSolved, CrossingZPos, StoryTextZPos,
              EntranceBtnZPos, HintZPos, frameThickness, playerMoveOneTileDurationDefault,
              playerMoveOneTileMultiplyOnPressAgain, waitAtCrossingDuration, carCurve)
};

// The pauses of a level's build-up, in real time.
struct CreateLevelTimingSettings : SingletonAsset<CreateLevelTimingSettings> {
  static constexpr auto kFile = "settings/boogie_woogie/build_up.json";

  int msBetweenTargetsMoveIn = 0;
  int msBetweenCrossingsMoveIn = 0;
  int msBetweenTargetsAndCrossings = 0;
  int msBetweenSquareTileUpdates = 0;
  int msBetweenLaneUpdates = 0;
  int msBetweenEntranceSpawns = 0;
  int msBetweenLaneTileUpdates = 0;
  float sBetweenPathTweenSegments = 0;
  int msBeforeTargetsAndCrossingsComeIn = 0;

  VLMR_FIELDS(msBetweenTargetsMoveIn, msBetweenCrossingsMoveIn, msBetweenTargetsAndCrossings,
              msBetweenSquareTileUpdates, msBetweenLaneUpdates, msBetweenEntranceSpawns,
              msBetweenLaneTileUpdates, sBetweenPathTweenSegments,
              msBeforeTargetsAndCrossingsComeIn)
};

inline WaitRealSeconds WaitMilliseconds(int milliseconds) {
  return WaitRealSeconds(static_cast<float>(milliseconds) / 1000);
}

struct BWGameSettings : SingletonAsset<BWGameSettings> {
  bool ShowCrossingOverlays = false;
};

// Only a development build reads its file.
struct BWDebugSettings : SingletonAsset<BWDebugSettings> {
  static constexpr auto kDevelopmentFile = "settings/boogie_woogie/debug.json";
  BWDebugSettings() {
    if (!Engine::Current().IsDevelopment()) return;
    ReadDataJson(kDevelopmentFile,
                 [this](const Json& json, Reading& reading) { ReadJson(json, *this, reading); });
  }

  bool SkipPreLevelCommands = false, SkipPostLevelCommands = false;
  bool SkipLevelGeneration = false;  // Levels appear at once.
  bool ShowEntrances = false, ShowCellCoords = false, ShowGridIndices = false;
  bool ShowRectIndices = false, ShowSolution = false, ShowLevelIndex = false;
  GridType showGridStates = GridType::None;
  float delayGameAutoComplete = 0.2f;
  bool disablePaintingText = false;

  VLMR_FIELDS(SkipPreLevelCommands, SkipPostLevelCommands, SkipLevelGeneration, ShowEntrances,
              ShowCellCoords, ShowGridIndices, ShowRectIndices, ShowSolution, ShowLevelIndex,
              showGridStates, delayGameAutoComplete, disablePaintingText)
};

}  // namespace vlmr::ZeduzeDuraru
