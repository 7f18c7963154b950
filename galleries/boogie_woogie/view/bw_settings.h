// The settings that the board, its crossings and its cubes share.
#pragma once

#include "core/singletons/singleton_asset.h"
#include "engine/animation/curve.h"
#include "engine/scene/task.h"
#include "engine/storage/within.h"
#include "galleries/boogie_woogie/rules/bw_painting_model.h"

namespace vlmr::ZeduzeDuraru {

// Times are seconds, and any number plays: a fade or a wait of no time or less is none, and a long
// one fails nothing but patience. A smaller depth is further in front; the camera stands 10 in
// front of the painting, which is 5 across.
struct BWVisualSettings : SingletonAsset<BWVisualSettings> {
  static constexpr auto kFile = "settings/boogie_woogie/visual.json";

  float FadeOutDurOnWrongPath = 0.9f;
  float FadeOutDurOnPuzzleSolved = 0.7f;
  // The cubes' tiles, and the cube itself, stand at these depths, in front of the cells at 0.
  static constexpr float kCubeDepth = -0.9f, kCubeDepthOnTurn = -0.88f;
  // From the cube's depth on a turn to the cells': further in front a crossing covers the cube
  // that passes over it, and further back it is drawn under the cells.
  float CrossingZPos = -0.3f;
  // The note of a stuck board, whose words stand a hundredth in front of it: further back than the
  // cells it is drawn under them, and nearer than -5.08 a painting at its nearest puts its words
  // before the camera's near plane.
  Within<float, "-5.08..0"> StoryTextZPos = -0.05f;
  // The arrows are drawn over the frame, and the hints over the board, at any depth, but a painting
  // stands from 4.8 before to 985 behind it, and further than 5 from it they may lie beyond the
  // camera's near or far plane: not seen, and an arrow not pressed.
  Within<float, "-5..5"> EntranceBtnZPos = -0.5f;
  Within<float, "-5..5"> HintZPos = -2;
  // World units: the band around the painting in which the entrances stand. An arrow lies within
  // its tap area, twice the band across, from 0.2125 on: the widest arrows are 0.425. Above 0.5
  // the widest arrows of the largest painting reach the counters on a 4:3 screen.
  Within<float, "0.2125..0.5"> frameThickness = 0.45f;

  // Seconds a step of the cube: a step of no time or less is taken at once.
  float playerMoveOneTileDurationDefault = 0.06f;
  // What each further press on a running cube's entrance multiplies its step by; below 1 it
  // hurries, and at 0 or below the cube goes at once. Beyond 1 either way, every second press
  // slows the cube, and an impatient player's presses soon stand it still, which only a restart
  // undoes.
  Within<float, "-1..1"> playerMoveOneTileMultiplyOnPressAgain = 0.5f;
  float waitAtCrossingDuration = 1;
  Curve carCurve;  // Of a cube's step.

  VLMR_FIELDS(FadeOutDurOnWrongPath, FadeOutDurOnPuzzleSolved, CrossingZPos, StoryTextZPos,
              EntranceBtnZPos, HintZPos, frameThickness, playerMoveOneTileDurationDefault,
              playerMoveOneTileMultiplyOnPressAgain, waitAtCrossingDuration, carCurve)
  void Validate() const {
    Require(CrossingZPos >= kCubeDepthOnTurn && CrossingZPos <= 0, "CrossingZPos",
            "a depth from the cube's, -0.88, to the cells', 0");
  }
};

// The pauses of a level's build-up, in real time. Any number plays: a pause of no time or less is
// none, and a long one is waited out.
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
  float delayGameAutoComplete = 0.2f;  // Seconds; any number.
  bool disablePaintingText = false;

  VLMR_FIELDS(SkipPreLevelCommands, SkipPostLevelCommands, SkipLevelGeneration, ShowEntrances,
              ShowCellCoords, ShowGridIndices, ShowRectIndices, ShowSolution, ShowLevelIndex,
              showGridStates, delayGameAutoComplete, disablePaintingText)
};

}  // namespace vlmr::ZeduzeDuraru
