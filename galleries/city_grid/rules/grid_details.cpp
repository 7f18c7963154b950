#include "galleries/city_grid/rules/grid_details.h"

#include <algorithm>
#include <limits>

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

// The lane that a scenario's text gives it, and whether its colour or direction could not be read
// and fell back to the default.
struct WrittenLane {
  NYCTileState type;
  bool horizontal;
  bool lost = false;
  bool operator==(const WrittenLane& other) const {
    return type == other.type && horizontal == other.horizontal;
  }
};

WrittenLane LaneWrittenIn(const Json& scenario) {
  const CarScenario fallback;
  bool lost = false;
  const auto field = [&]<typename T>(std::string_view key, T value) {
    const Json* written = scenario.Find(key);
    if (!written) return value;
    try {
      return FromJson<T>(*written);
    } catch (const JsonError&) {
      lost = true;
      return value;
    }
  };
  NYCTileState type = field("LaneType", fallback.LaneType);
  if (!IsPlainLane(type)) {
    type = fallback.LaneType;
    lost = true;
  }
  const bool horizontal = field("Horizontal", fallback.Horizontal);
  return {type, horizontal, lost};
}

// The scenarios, by index, whose lane fell back to a default that another scenario already has:
// they cannot stand without the value that was lost, and the level's check would refuse them all.
std::vector<bool> ScenariosThatLoseTheirLane(const Json::Array& scenarios) {
  std::vector<WrittenLane> lanes;
  for (const Json& scenario : scenarios) {
    lanes.push_back(scenario.If<Json::Object>() ? LaneWrittenIn(scenario)
                                                : WrittenLane{{}, {}, false});
  }
  std::vector<bool> lose(scenarios.size(), false);
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    if (!lanes[i].lost) continue;
    for (std::size_t other = 0; other < lanes.size(); ++other) {
      const bool stands = scenarios[other].If<Json::Object>() &&
                          (!lanes[other].lost || (other < i && !lose[other]));
      if (other != i && stands && lanes[other] == lanes[i]) lose[i] = true;
    }
  }
  return lose;
}

}  // namespace

void ReadJson(const Json& json, NYCGridDetails& details, Reading& reading) {
  const Json* written = json.Find("CarScenarios");
  const Json::Array* scenarios = written ? written->If<Json::Array>() : nullptr;
  const std::vector<bool> lose =
      scenarios ? ScenariosThatLoseTheirLane(*scenarios) : std::vector<bool>();
  if (std::ranges::find(lose, true) == lose.end()) {
    return ::vlmr::ReadJson<NYCGridDetails>(json, details, reading);
  }
  // The scenarios are read here, each at its place as written, and the record from what they hold.
  std::vector<CarScenario> kept;
  reading.Part(
      "CarScenarios",
      [&] {
        for (std::size_t i = 0; i < scenarios->size(); ++i) {
          const auto read = [&] {
            CarScenario scenario = FromJson<CarScenario>((*scenarios)[i], reading);
            if (lose[i]) throw JsonError("", "expected a lane that no other scenario has");
            kept.push_back(std::move(scenario));
          };
          reading.Part(i, read, reading.UnreadItem(false));
        }
      },
      Unread::KeepsItsDefault);
  // The rest of the record is read without them, and then checked with them.
  Json::Object members = *json.If<Json::Object>();
  for (Json::Member& member : members) {
    if (member.key != "CarScenarios") continue;
    member.value = Json(Json::Array());
    break;  // The first of a key is the one that is read.
  }
  ::vlmr::ReadJson<NYCGridDetails>(Json(std::move(members)), details, reading);
  details.CarScenarios = std::move(kept);
  reading.Check(
      json, NYCGridDetails::kFieldNames, [&] { details.Validate(); },
      [&](std::size_t field) { detail::ResetField(details, field); });
}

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
