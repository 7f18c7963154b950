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

FollowShot FollowShotOf(CameraState state) {
  switch (state) {
    case CameraState::FullScreenFollow2D: return {};
    case CameraState::Tilted25D: return {.pitch = 40, .turn = -12, .distance = 40};
    case CameraState::ThirdPerson:
      return {.pitch = 36, .distance = 14, .lookAhead = -1, .fieldOfView = 56};
    case CameraState::FPS: return {.pitch = 48, .distance = 5, .fieldOfView = 80, .damping = 0.45f};
    default: return {};
  }
}

Quat FollowShot::Rotation() const {
  return AngleAxis(turn, {0, 0, 1}) * AngleAxis(-pitch, {1, 0, 0});
}

Vec3 FollowShot::Offset() const {
  return Rotation() * Vec3(0, 0, -distance) + Vec3(0, lookAhead, 0);
}

float PortraitWidening(float aspect) { return std::max(1 / aspect, 1.0f); }

namespace {

// The picture's middle at 0 and its edges at 1: how far out the middle of the side that the block's
// cell shares with the one the offset names is seen by a follow camera on a level of so many rows,
// the block at rest; infinity where it lies behind the camera.
float ReachOfCellBeside(CameraState state, int rows, float aspect, Vec2 offset) {
  const FollowShot shot = FollowShotOf(state);
  const float widening = PortraitWidening(aspect);
  const Vec3 seen =
      Inverse(shot.Rotation()) * (Vec3(offset / 2.0f, kBlockHeight) - shot.Offset() * widening);
  float halfHeight = 0;
  if (shot.fieldOfView == 0) {
    const float multiplier = kOrthoMultipliers.at(static_cast<int>(state));
    halfHeight = multiplier * static_cast<float>(rows | 1) * std::sqrt(widening);
  } else {
    if (seen.z <= 0) return std::numeric_limits<float>::infinity();
    halfHeight = seen.z * std::tan(shot.fieldOfView / 2 * kDegToRad);
  }
  return std::max(std::abs(seen.x) / (halfHeight * aspect), std::abs(seen.y) / halfHeight);
}

}  // namespace

// As the camera fits them: a painting's half height 0.69 of its height, and its half width
// (0.69 + 0.5) / 2 of its width, beside which the level's half width of 0.5 is the smaller share.
float MostZoomSeenWhole(CameraState state, int rows) {
  switch (state) {
    case CameraState::Painting: return 1.19f;
    case CameraState::FullScreenStatic2D: return kStillCameraWidthMargin;
    default: break;
  }
  std::vector<Vec2> beside{{-1, 0}, {1, 0}, {0, 1}};
  if (state != CameraState::FPS) beside.emplace_back(0, -1);
  // A wider window than a square one sees the same at the same distance, and more beside; an
  // upright one steps back. The shapes are taken from the narrowest to the square.
  constexpr float kNarrowestAspect = 9.0f / 16;
  constexpr int kShapes = 64;
  float reach = 0;
  for (int shape = 0; shape <= kShapes; ++shape) {
    const float aspect = Lerp(kNarrowestAspect, 1.0f, static_cast<float>(shape) / kShapes);
    for (const Vec2& offset : beside) {
      reach = std::max(reach, ReachOfCellBeside(state, rows, aspect, offset));
    }
  }
  return 1 / reach;
}

// Measured on every level of the table, in steps of a hundredth: the walls of the first went at
// 0.2 in a frame, those of the sixth at 0.23 over the streets and those of the eighth at 0.155
// followed from above, each in the smallest window. At a tilt and in perspective the walls are
// drawn thinner than a pixel, smoothed, and the block went first: at 0.02 at a tilt (the twentieth
// level, 480 x 360) and behind it (the seventeenth, 720 x 1280); in the first person the walls and
// the block went at 0.01, which the screen draws for any zoom below.
float LeastZoomDrawn(CameraState state) {
  switch (state) {
    case CameraState::Painting: return 0.21f;
    case CameraState::FullScreenStatic2D: return 0.24f;
    case CameraState::FullScreenFollow2D: return 0.16f;
    case CameraState::Tilted25D:
    case CameraState::ThirdPerson: return 0.03f;
    default: return 0.02f;
  }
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
