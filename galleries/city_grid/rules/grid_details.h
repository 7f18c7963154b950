// One row of the level table: the size, the mix of streets and lanes, the camera and the weather.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/within.h"
#include "galleries/city_grid/rules/tile_state.h"

namespace vlmr::DarIrovUved {

enum class CameraState {
  Painting,
  FullScreenStatic2D,
  FullScreenFollow2D,
  Tilted25D,
  ThirdPerson,
  FPS
};
VLMR_ENUM_NAMES(CameraState, Painting, FullScreenStatic2D, FullScreenFollow2D, Tilted25D,
                ThirdPerson, FPS)

bool IsKnown(CameraState state);
// Such a level is as wide as the screen; a painting is square.
bool IsFullScreenCamera(CameraState state);

// The scene's cars, which the level shown shares with the two beside it.
inline constexpr int kCarsInStock = 400;

// The cars on all red or all blue lanes of one direction.
struct CarScenario {
  NYCTileState LaneType = NYCTileState::FigurativeLaneRed;
  bool Horizontal = true;
  Color CarColor = palette::kCanvas;
  float CarSpeed = 3;      // World units a second.
  int MaxCarsPerLane = 2;  // A lane starts with one more than this.
  // Seconds; for the timed spawner.
  Within<Vec2, "0..60"> RangeBetweenCarSpawns{1, 3};
  VLMR_FIELDS(LaneType, Horizontal, CarColor, CarSpeed, MaxCarsPerLane, RangeBetweenCarSpawns)
  void Validate() const;
};

// The lanes of one colour and direction are unfinished, and get built while the player looks on.
struct LaneBuildingScenario {
  NYCTileState LaneType = NYCTileState::FigurativeLaneRed;
  bool IsColumn = false;
  float ProgressStart = 0;  // Shares of the lane's length.
  float ProgressEnd = 1;
  VLMR_FIELDS(LaneType, IsColumn, ProgressStart, ProgressEnd)
  void Validate() const;
};

struct NYCGridDetails {
  static constexpr bool kKeepsItsPlace = true;  // A level's index is kept in saves.
  bool IsFollowCam() const;
  void Validate() const;

  int SeedOverwrite = -1;  // Unless -1, in place of the game's seed plus the index.
  std::vector<std::string> PostLevelEvents;  // The names of commands that the scene offers.
  DarIrovUved::CameraState CameraState = DarIrovUved::CameraState::Painting;
  int Rows = 30;  // Made odd.
  // The shares of the possible streets that are streets.
  float ColumnPercentage = 0.3f, RowPercentage = 0.3f;
  // The shares of the other ones that are figurative lanes.
  float FigurativeRedColumnPercentage = 0.3f, FigurativeRedRowPercentage = 0.3f;
  float FigurativeBlueColumnPercentage = 0.3f, FigurativeBlueRowPercentage = 0.3f;
  float FigurativeBlackColumnPercentage = 0.3f, FigurativeBlackRowPercentage = 0.3f;
  // The shares of the red and blue lanes that are overgrown.
  float FigurativeBlackOvergrownColumnPercentage = 0, FigurativeBlackOvergrownRowPercentage = 0;
  float FigurativeOverlapPercentage = 0.5f;  // The chance of a bridge where a street meets a lane.
  bool IsRaining = false;
  bool IsNight = false;
  std::vector<CarScenario> CarScenarios;
  std::vector<LaneBuildingScenario> LaneBuildingScenarios;
  VLMR_FIELDS(SeedOverwrite, PostLevelEvents, CameraState, Rows, ColumnPercentage, RowPercentage,
              FigurativeRedColumnPercentage, FigurativeRedRowPercentage,
              FigurativeBlueColumnPercentage, FigurativeBlueRowPercentage,
              FigurativeBlackColumnPercentage, FigurativeBlackRowPercentage,
              FigurativeBlackOvergrownColumnPercentage, FigurativeBlackOvergrownRowPercentage,
              FigurativeOverlapPercentage, IsRaining, IsNight, CarScenarios, LaneBuildingScenarios)

  // Worked out by the LevelStrip for each request.
  Vec3 Pos;  // The level's centre.
  int Cols = 30;
  float WorldWidth = 5, WorldHeight = 5;
  float CellWidth = 0, CellHeight = 0;
  int Seed = 0;
};

}  // namespace vlmr::DarIrovUved
