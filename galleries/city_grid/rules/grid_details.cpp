#include "galleries/city_grid/rules/grid_details.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "galleries/city_grid/rules/street_plan.h"

namespace vlmr::DarIrovUved {
namespace {

using enum NYCTileState;

// The widest screen that the game fits. Its levels are the widest, and have the most lanes.
constexpr float kWidestAspect = 21.0f / 9;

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
}

void LaneBuildingScenario::Validate() const {
  Require(IsPlainLane(LaneType) || LaneType == FigurativeLaneBlackOvergrown, "LaneType",
          "one figurative lane");
}

bool NYCGridDetails::IsFollowCam() const {
  if (IsKnown(CameraState)) return CameraState >= DarIrovUved::CameraState::FullScreenFollow2D;
  LogError("[NYCCameraManager::IsFollowCam] Implement cameratype {} in switch-case",
           static_cast<int>(CameraState));
  return false;
}

void NYCGridDetails::Validate() const {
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
  const std::int64_t cars = MostCarsAtTheStart(*this, rows, cols);
  Require(cars <= share, "CarScenarios",
          fmt::format("traffic that starts with at most {} cars, a third of the {} that a level "
                      "shares with the two beside it, found up to {} on {} rows of a 21:9 screen",
                      share, kCarsInStock, cars, rows));
}

}  // namespace vlmr::DarIrovUved
