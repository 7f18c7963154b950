#include "galleries/city_grid/rules/grid_details.h"

#include <algorithm>

#include "engine/base/log.h"

namespace vlmr::DarIrovUved {
namespace {

using enum NYCTileState;

constexpr int kFewestRows = 5;
// The current level and the two beside it take their walls from one stock of 2000 lines, and their
// cars from one of 400. At 31 rows, the busiest mix of the table needs up to 560 walls on a 21:9
// screen, and with 7 cars a lane at most 112 cars.
constexpr int kMostRows = 31;
constexpr int kMostCarsPerLane = 7;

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
  Require(Rows >= kFewestRows && Rows <= kMostRows, "Rows", "from 5 to 31");
  RequireShares(*this);
  // Two scenarios for the same lanes would fill them twice over.
  for (auto one = CarScenarios.begin(); one != CarScenarios.end(); ++one) {
    const bool twice = std::any_of(one + 1, CarScenarios.end(), [&](const CarScenario& other) {
      return other.LaneType == one->LaneType && other.Horizontal == one->Horizontal;
    });
    Require(!twice, "CarScenarios", "at most one scenario for each colour and direction of lane");
  }
}

}  // namespace vlmr::DarIrovUved
