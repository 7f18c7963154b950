#include "galleries/city_grid/rules/camera_shots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/camera.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();
constexpr float kHalfACell = 0.5f;
constexpr float kWidestAspect = 21.0f / 9;  // Of the windows that the game is played in.

bool IsStill(CameraState state) {
  return state == CameraState::Painting || state == CameraState::FullScreenStatic2D;
}

// How far the camera stands above the cells, and south of what it looks at.
float HeightOverTheCells(CameraState state) {
  if (IsStill(state)) return -kStillCameraZ;
  const CameraShot shot = ShotOf(state);
  return shot.distance * std::cos(shot.pitch * kDegToRad) + kBlockHeight;
}
float Behind(const CameraShot& shot) {
  return shot.distance * std::sin(shot.pitch * kDegToRad) - shot.lookAhead;
}

// The most that one of the two ground axes takes of a shift along the line of sight.
float AlongAnAxis(const CameraShot& shot) {
  const float turn = shot.turn * kDegToRad;
  return std::max(std::abs(std::cos(turn)), std::abs(std::sin(turn)));
}

// Of a piece at a depth from a plane seen from `height` above it, whose cell's middle lies at most
// `reach` from the camera's foot along the line of sight, and which stands `offMiddle` from that
// middle: a piece before the plane is seen over a point farther from the camera, one behind it over
// a nearer one, and it stays over its cell while that point lies within half a cell of the middle.
DepthSpan Parallax(const CameraShot& shot, float height, float reach, float offMiddle) {
  const float along = AlongAnAxis(shot), room = kHalfACell - offMiddle;
  if (shot.fieldOfView == 0) {
    const float shift = std::tan(shot.pitch * kDegToRad) * along;  // Per unit of depth.
    if (shift == 0) return {-kNone, kNone};
    return {-room / shift, room / shift};
  }
  // Off the middle away from the camera before the plane, and towards it behind.
  const float away = (reach + offMiddle) * along, towards = (reach - offMiddle) * along;
  return {-height * room / (away + room),
          towards > room ? height * room / (towards - room) : kNone};
}

// Between the near and far planes, for points from `closest` to `farthest` north of the camera's
// foot.
DepthSpan Clipped(DepthSpan span, const CameraShot& shot, float height, float closest,
                  float farthest) {
  const Lens lens;
  const float pitch = shot.pitch * kDegToRad;
  span.nearest = std::max(span.nearest,
                          (lens.nearClip - closest * std::sin(pitch)) / std::cos(pitch) - height);
  span.farthest = std::min(span.farthest,
                           (lens.farClip - farthest * std::sin(pitch)) / std::cos(pitch) - height);
  return span;
}

}  // namespace

CameraShot ShotOf(CameraState state) {
  switch (state) {
    case CameraState::Tilted25D: return {.pitch = 40, .turn = -12, .distance = 40};
    case CameraState::ThirdPerson:
      return {.pitch = 36, .distance = 14, .lookAhead = -1, .fieldOfView = 56};
    case CameraState::FPS: return {.pitch = 48, .distance = 5, .fieldOfView = 80, .damping = 0.45f};
    default: return {.distance = IsStill(state) ? -kStillCameraZ : 10};
  }
}

DepthSpan DepthsSeenOverTheirCells(CameraState state, int rows, float offMiddle) {
  const CameraShot shot = ShotOf(state);
  const float height = HeightOverTheCells(state), pitch = shot.pitch * kDegToRad;
  // The streets, and the block and the pieces on them, lie between the edge rows; the block may
  // stand on any of them, and a still camera stands over the level's middle.
  const float across = static_cast<float>(std::max((rows | 1) - 3, 0)) / (IsStill(state) ? 2 : 1);
  const float behind = IsStill(state) ? 0 : Behind(shot);
  float closest = behind - across, farthest = behind + across;
  float reach = 0;
  if (shot.fieldOfView != 0) {
    const float half = shot.fieldOfView / 2 * kDegToRad;
    closest = std::max(closest, height * std::tan(pitch - half));
    if (pitch + half < 90 * kDegToRad)
      farthest = std::min(farthest, height * std::tan(pitch + half));
    // A perspective shows the more cells to the side of the block the farther they lie, the most
    // on the farthest street in the widest window, on a level laid out for it: each cell whose
    // outer edge is in view, whole cells from the block's, and at most from the first street
    // across to the last.
    const float ahead = farthest * std::sin(pitch) + height * std::cos(pitch);
    const float aside = std::floor(kWidestAspect * std::tan(half) * ahead - kHalfACell);
    const int widest = static_cast<int>(std::ceil(static_cast<float>(rows | 1) * kWidestAspect));
    reach = std::min(aside, static_cast<float>((widest | 1) - 3));
  }
  reach = std::max({reach, std::abs(closest), std::abs(farthest)});
  return Clipped(Parallax(shot, height, reach, offMiddle), shot, height, closest, farthest);
}

DepthSpan DepthsSeenOnTheBlock(CameraState state, float offMiddle) {
  const CameraShot shot = ShotOf(state);
  const float height = HeightOverTheCells(state) - kBlockHeight;
  const float behind = IsStill(state) ? 0 : Behind(shot);
  return Clipped(Parallax(shot, height, std::abs(behind) + 1, offMiddle), shot, height, behind - 1,
                 behind + 1);
}

Quat CameraShot::Rotation() const {
  return AngleAxis(turn, {0, 0, 1}) * AngleAxis(-pitch, {1, 0, 0});
}

Vec3 CameraShot::Offset() const {
  return Rotation() * Vec3(0, 0, -distance) + Vec3(0, lookAhead, 0);
}

float PortraitWidening(float aspect) { return std::max(1 / aspect, 1.0f); }

namespace {

// The picture's middle at 0 and its edges at 1: how far out the middle of the side that the block's
// cell shares with the one the offset names is seen by a follow camera on a level of so many rows,
// the block at rest; infinity where it lies behind the camera.
float ReachOfCellBeside(CameraState state, int rows, float aspect, Vec2 offset) {
  const CameraShot shot = ShotOf(state);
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

}  // namespace vlmr::DarIrovUved
