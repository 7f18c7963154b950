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

// A still camera leaves a fiftieth of a level's width beside it, and a painting's frame more.
inline constexpr float kStillCameraWidthMargin = 1.02f;
// The scene's cars, which the level shown shares with the two beside it.
inline constexpr int kCarsInStock = 400;

// The cars on all red or all blue lanes of one direction.
struct CarScenario {
  NYCTileState LaneType = NYCTileState::FigurativeLaneRed;
  bool Horizontal = true;
  Color CarColor = palette::kCanvas;
  // Cells a second, a cell being a world unit. A car fades over the last cell at each end of its
  // lane, where it comes back in at the other. Under a cell a frame at 60 Hz it is seen in that
  // cell on its way; at a cell a frame it can step from the cell before it, in full, to the other
  // end, and be seen to jump. At 0 or below, a car stands where it starts.
  Within<float, "-340282346638528859811704183484516925440..59"> CarSpeed = 3;
  // A lane starts with one more than this, and with none at -1. What all the lanes take together
  // is counted against the stock of cars by the level's Validate; below -1 a lane would count
  // fewer than none, and make room there for the cars of another, and above 132 one lane alone
  // would start with more than a level's share of the stock.
  Within<int, "-1..132"> MaxCarsPerLane = 2;
  // Seconds; for the timed spawner, which play does not start.
  Vec2 RangeBetweenCarSpawns{1, 3};
  VLMR_FIELDS(LaneType, Horizontal, CarColor, CarSpeed, MaxCarsPerLane, RangeBetweenCarSpawns)
  void Validate() const;
};

// The lanes of one colour and direction are unfinished, and get built while the player looks on.
struct LaneBuildingScenario {
  NYCTileState LaneType = NYCTileState::FigurativeLaneRed;
  bool IsColumn = false;
  // Shares of the lane's length: it is laid up to the start, and its builder goes on to the end.
  // Below 0 or above 1 at the start, and above 1 at the end, a cell of the lane lies outside the
  // grid; an end at or below the start leaves the lane as it was laid.
  Within<float, "0..1"> ProgressStart = 0;
  Within<float, "-340282346638528859811704183484516925440..1"> ProgressEnd = 1;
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
  // Made odd. Three levels at a tilt are the city's heaviest moment: at 51 rows each they take
  // about 1.8 times the own time of the table's three (0.93 ms at the 99th percentile), within the
  // frame's 2 ms; at 57 they reach it. Generating one such level takes 4 to 5 ms of its 8, and the
  // wall pool grows as it needs; the cars are counted by Validate. A level of one row has no row
  // between its edges for the streets, and cannot be generated.
  Within<int, "2..51"> Rows = 30;
  // The cars of a level are counted against the stock by the shares (MostCarsAtTheStart): a
  // street share above 1, or a red or blue share below 0, counts fewer lanes than none, and lets
  // the cars of the other lanes pass the stock.
  using Share = Within<float, "0..1">;
  // The shares of the possible streets that are streets.
  Share ColumnPercentage = 0.3f, RowPercentage = 0.3f;
  // The shares of the other ones that are figurative lanes.
  Share FigurativeRedColumnPercentage = 0.3f, FigurativeRedRowPercentage = 0.3f;
  Share FigurativeBlueColumnPercentage = 0.3f, FigurativeBlueRowPercentage = 0.3f;
  // Any number: black lanes, which have no cars, are laid from what red and blue leave, none below
  // 0 and all from 1.
  float FigurativeBlackColumnPercentage = 0.3f, FigurativeBlackRowPercentage = 0.3f;
  // The shares of the red and blue lanes that are overgrown: any number, none below 0 and all
  // from 1.
  float FigurativeBlackOvergrownColumnPercentage = 0, FigurativeBlackOvergrownRowPercentage = 0;
  // The chance of a bridge where a street meets a lane: none below 0, and all from 1.
  float FigurativeOverlapPercentage = 0.5f;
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

// Reads the record. A car scenario whose colour or direction of lane could not be read, and whose
// default is the lane of another, is left out with that one report; the others are kept.
void ReadJson(const Json& json, NYCGridDetails& details, Reading& reading);

}  // namespace vlmr::DarIrovUved
