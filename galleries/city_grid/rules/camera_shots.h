// Where each camera stands over a level, and the depths at which a piece drawn on a cell is still
// seen over that cell from there.
#pragma once

#include <array>

#include "engine/base/math.h"
#include "galleries/city_grid/rules/grid_details.h"

namespace vlmr::DarIrovUved {

// The block's top, before the cells; the cameras that follow it aim at its top.
inline constexpr float kBlockHeight = 0.45f;
// A still camera stands this far before the level's middle, looking straight at it.
inline constexpr float kStillCameraZ = -10;

// How a camera stands to what it looks at. All of them look north, so that a swipe always means
// the same.
struct CameraShot {
  float pitch = 0;  // Degrees away from looking straight down.
  float turn = 0;
  float distance = 10;
  float lookAhead = 0;    // North of the block.
  float fieldOfView = 0;  // Vertical; none for an orthographic one.
  float damping = 0.9f;
  Quat Rotation() const;
  Vec3 Offset() const;  // Of a follow camera from the block, in a landscape window.
};

// Of each state; a still camera's is the one over the level's middle.
CameraShot ShotOf(CameraState state);

// Half the view's height, in level heights, of the four cameras without perspective, in the order
// of the states.
inline constexpr std::array<float, 4> kOrthoMultipliers{0.69f, 0.53f, 0.42f, 0.36f};

// A camera that follows the block steps back this many times its distance in an upright window
// (of a width over its height), to see more than its own street, and widens its picture by the
// root of it.
float PortraitWidening(float aspect);

// From the nearest to the farthest depth: below 0 before the cells, above behind them.
struct DepthSpan {
  float nearest = 0, farthest = 0;
  bool Holds(float depth) const { return depth >= nearest && depth <= farthest; }
};

// The depths at which a piece that stands `offMiddle` or less from the middle of a street's cell is
// seen over that cell from the camera of a level with so many rows (made odd), in a window at least
// as wide as it is high (an upright one moves the cameras back). The block may stand on any street,
// and the camera that follows it with it. A tilted camera shows a piece before or behind
// the cells off its place towards or away from the camera, by as much on every cell when it is
// orthographic, and more the farther the cell when it has a perspective: on the farthest in view,
// which on more rows lies farther, or on the one farthest to the side in a window of 21:9. The span
// also keeps the piece between the camera's near and far planes.
DepthSpan DepthsSeenOverTheirCells(CameraState state, int rows, float offMiddle = 0);

// The same of a piece that stands on the block's top, such as its counter, seen over the block's
// cell or one cell beside it.
DepthSpan DepthsSeenOnTheBlock(CameraState state, float offMiddle);

// The most that a level's picture may be zoomed, about its middle, in every shape of window from
// an upright 9:16 to a wide 21:9. A still camera must show the whole level: beyond, its outermost
// cells leave the picture, and with them the block at its start and the exit. A camera that
// follows the block must show some of each cell that the block may go to next, the block at rest:
// the four beside it, but in the first person, which looks ahead from just behind the block, only
// the cells ahead and to either side. Each is in view while the middle of the side that it shares
// with the block's cell is; beyond, the player no longer sees where the block may go. Rows are as
// the table has them.
float MostZoomSeenWhole(CameraState state, int rows);

}  // namespace vlmr::DarIrovUved
