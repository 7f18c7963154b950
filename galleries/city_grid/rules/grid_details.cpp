#include "galleries/city_grid/rules/grid_details.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "galleries/city_grid/rules/street_plan.h"

namespace vlmr::DarIrovUved {
namespace {

using enum NYCTileState;

constexpr int kFewestRows = 5;
// Three levels at a tilt are the city's heaviest moment. At 51 rows each they take about 1.8 times
// the own time of the table's three (0.93 ms at the 99th percentile), within the frame's 2 ms; at
// 57 they reach it. Generating one such level takes 4 to 5 ms of its 8, and the wall pool grows
// as it needs; the cars are counted below.
constexpr int kMostRows = 51;
constexpr int kMostCarsPerLane = 7;  // Of one scenario. What all its lanes take is counted below.
// The widest screen that the game fits. Its levels are the widest, and have the most lanes.
constexpr float kWidestAspect = 21.0f / 9;

// Every float that the record stores is a share.
void RequireShares(const auto& record) {
  std::string_view names = record.kFieldNames;
  const auto check = [&](const auto& field) {
    const std::string_view name = detail::TakeName(names);
    if constexpr (std::is_same_v<decltype(field), const float&>) {
      Require(field >= 0 && field <= 1, name, "a share from 0 to 1");
    }
  };
  record.VisitFields([&](const auto&... fields) { (check(fields), ...); });
}

bool IsPlainLane(NYCTileState lane) {
  return lane == FigurativeLaneRed || lane == FigurativeLaneBlue || lane == FigurativeLaneBlack;
}

}  // namespace

bool IsKnown(CameraState state) { return !EnumName(state).empty(); }

bool IsFullScreenCamera(CameraState state) {
  if (!IsKnown(state)) {
    LogError("[NYCCameraManager::IsFullScreenCamera] Implement cameratype {} in switch-case",
             static_cast<int>(state));
  }
  return state != CameraState::Painting;
}

void CarScenario::Validate() const {
  Require(IsPlainLane(LaneType), "LaneType", "a red, blue or black lane");
  Require(CarSpeed > 0, "CarSpeed", "more than 0");
  Require(MaxCarsPerLane >= 0 && MaxCarsPerLane <= kMostCarsPerLane, "MaxCarsPerLane",
          "from 0 to 7");
}

void LaneBuildingScenario::Validate() const {
  Require(IsPlainLane(LaneType) || LaneType == FigurativeLaneBlackOvergrown, "LaneType",
          "one figurative lane");
  RequireShares(*this);
}

bool NYCGridDetails::IsFollowCam() const {
  if (IsKnown(CameraState)) return CameraState >= DarIrovUved::CameraState::FullScreenFollow2D;
  LogError("[NYCCameraManager::IsFollowCam] Implement cameratype {} in switch-case",
           static_cast<int>(CameraState));
  return false;
}

void NYCGridDetails::Validate() const {
  Require(Rows >= kFewestRows && Rows <= kMostRows, "Rows", "from 5 to 51");
  RequireShares(*this);
  // Two scenarios for the same lanes would fill them twice over.
  for (auto one = CarScenarios.begin(); one != CarScenarios.end(); ++one) {
    const bool twice = std::any_of(one + 1, CarScenarios.end(), [&](const CarScenario& other) {
      return other.LaneType == one->LaneType && other.Horizontal == one->Horizontal;
    });
    Require(!twice, "CarScenarios", "at most one scenario for each colour and direction of lane");
  }
  // When the pool runs dry, a lane goes without its cars and asks again every frame.
  const int rows = Rows | 1, share = kCarsInStock / 3;
  const int cols = IsFullScreenCamera(CameraState)
                       ? std::max(CeilToInt(static_cast<float>(rows) * kWidestAspect) | 1, 3)
                       : rows;
  const int cars = MostCarsAtTheStart(*this, rows, cols);
  Require(cars <= share, "CarScenarios",
          fmt::format("traffic that starts with at most {} cars, a third of the {} that a level "
                      "shares with the two beside it, found up to {} on {} rows of a 21:9 screen",
                      share, kCarsInStock, cars, rows));
}

}  // namespace vlmr::DarIrovUved
