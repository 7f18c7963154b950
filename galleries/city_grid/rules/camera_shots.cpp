#include "galleries/city_grid/rules/camera_shots.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();
constexpr float kDegrees = 3.14159265358979f / 180;
constexpr float kHalfACell = 0.5f;

bool IsStill(CameraState state) {
  return state == CameraState::Painting || state == CameraState::FullScreenStatic2D;
}

// How far the camera stands above the cells, and south of what it looks at.
float HeightOverTheCells(CameraState state) {
  if (IsStill(state)) return -kStillCameraZ;
  const CameraShot shot = ShotOf(state);
  return shot.distance * std::cos(shot.pitch * kDegrees) + kBlockHeight;
}
float Behind(const CameraShot& shot) {
  return shot.distance * std::sin(shot.pitch * kDegrees) - shot.lookAhead;
}

// The most that one of the two ground axes takes of a shift along the line of sight.
float AlongAnAxis(const CameraShot& shot) {
  const float turn = shot.turn * kDegrees;
  return std::max(std::abs(std::cos(turn)), std::abs(std::sin(turn)));
}

// Of a piece at a depth from a plane seen from `height` above it, whose cell's middle lies at most
// `reach` from the camera's foot along the line of sight, and which stands `offMiddle` from that
// middle: a piece before the plane is seen over a point farther from the camera, one behind it over
// a nearer one, and it stays over its cell while that point lies within half a cell of the middle.
DepthSpan Parallax(const CameraShot& shot, float height, float reach, float offMiddle) {
  const float along = AlongAnAxis(shot), room = kHalfACell - offMiddle;
  if (shot.fieldOfView == 0) {
    const float shift = std::tan(shot.pitch * kDegrees) * along;  // Per unit of depth.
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
  const float pitch = shot.pitch * kDegrees;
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
  const float height = HeightOverTheCells(state), pitch = shot.pitch * kDegrees;
  // The streets, and the block and the pieces on them, lie between the edge rows; the block may
  // stand on any of them, and a still camera stands over the level's middle.
  const float across = static_cast<float>(std::max((rows | 1) - 3, 0)) / (IsStill(state) ? 2 : 1);
  const float behind = IsStill(state) ? 0 : Behind(shot);
  float closest = behind - across, farthest = behind + across;
  if (shot.fieldOfView != 0) {
    const float half = shot.fieldOfView / 2 * kDegrees;
    closest = std::max(closest, height * std::tan(pitch - half));
    if (pitch + half < 90 * kDegrees)
      farthest = std::min(farthest, height * std::tan(pitch + half));
  }
  const float reach = std::max(std::abs(closest), std::abs(farthest));
  return Clipped(Parallax(shot, height, reach, offMiddle), shot, height, closest, farthest);
}

DepthSpan DepthsSeenOnTheBlock(CameraState state, float offMiddle) {
  const CameraShot shot = ShotOf(state);
  const float height = HeightOverTheCells(state) - kBlockHeight;
  const float behind = IsStill(state) ? 0 : Behind(shot);
  return Clipped(Parallax(shot, height, std::abs(behind) + 1, offMiddle), shot, height, behind - 1,
                 behind + 1);
}

}  // namespace vlmr::DarIrovUved
