// One cell of a level: what it is, and on which sides it is walled.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/grid/ai_flood.h"
#include "galleries/city_grid/rules/side.h"
#include "galleries/city_grid/rules/tile_state.h"

namespace vlmr::DarIrovUved {

struct NYCTile : IAITile {
  explicit NYCTile(int index = 0) : gridIndex(index) {}
  // No state, not visited, and walled all round.
  void Clear() { *this = NYCTile(gridIndex); }

  // Whether any of the bits is set.
  bool IsState(NYCTileState bits) const { return HasAny(state, bits); }
  void SetState(NYCTileState bits) { state = state | bits; }
  void UnsetState(NYCTileState bits) { state = Without(state, bits); }

  bool Walkable() const { return IsState(NYCTileState::WalkableLane); }
  bool NonWalkableLane() const { return IsState(NYCTileState::NonWalkableLane); }
  bool IsFigurative() const { return IsState(NYCTileState::Figurative); }
  bool IsBridge() const { return IsState(NYCTileState::Bridge); }
  bool IsOnTrail() const { return IsState(NYCTileState::PlayerVisited); }
  void MakeWalkable();
  void MakeNonWalkableLane();

  bool HasWall(Side side) const { return walls[static_cast<int>(side)]; }
  void SetWall(Side side, bool closed) { walls[static_cast<int>(side)] = closed; }
  int GetWallCount() const { return walls[0] + walls[1] + walls[2] + walls[3]; }
  bool IsOneTileDeadEnd() const { return GetWallCount() == 3; }
  // The open side of a dead end.
  std::optional<Side> OnlyOpening() const;
  // Towards the closed end of a dead end; zero for every other tile.
  Vec2i GetGapDirectionFor3WalledTile() const;
  // Whether it can be entered from that neighbour. Only this tile's own wall counts.
  bool IsReachable(const NYCTile& from) const;

  std::string ToString() const;

  int gridIndex;
  NYCTileState state = NYCTileState::None;
  bool visited = false;  // By the maze walker.
  bool reached = false;  // By the flood from the entrance.
  std::array<bool, 4> walls{true, true, true, true};
};

}  // namespace vlmr::DarIrovUved
