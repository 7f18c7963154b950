/*
 * Changes a cell's kind and answers questions about its four walls, which are stored in the order
 * of Side.
 */
#include "galleries/city_grid/rules/tile.h"

#include <fmt/core.h>

namespace vlmr::DarIrovUved {

void NYCTile::MakeWalkable() {
  UnsetState(NYCTileState::Background);
  SetState(NYCTileState::WalkableLane);
}

void NYCTile::MakeNonWalkableLane() {
  UnsetState(NYCTileState::Background);
  SetState(NYCTileState::NonWalkableLane);
}

// Exactly three walls leave one side for the search to find, so its result can be dereferenced.
std::optional<Side> NYCTile::OnlyOpening() const {
  if (!IsOneTileDeadEnd()) return std::nullopt;
  return *std::ranges::find_if(kSides, [this](Side side) { return !HasWall(side); });
}

Vec2i NYCTile::GetGapDirectionFor3WalledTile() const {
  const std::optional<Side> opening = OnlyOpening();
  return opening ? OffsetOf(Opposite(*opening)) : Vec2i();
}

// The two tiles must be neighbours, as their indices alone give the direction: from 7 to 8 the
// difference is 1, so this tile's left wall decides.
bool NYCTile::IsReachable(const NYCTile& from) const {
  const int ahead = gridIndex - from.gridIndex;
  const Side vertical = ahead < 0 ? Side::Up : Side::Down;
  const Side facing = ahead == 1 ? Side::Left : ahead == -1 ? Side::Right : vertical;
  return Walkable() && !HasWall(facing);
}

std::string NYCTile::ToString() const {
  return fmt::format("{} - down : {}, right : {}, up {}, left {}", gridIndex, walls[0], walls[1],
                     walls[2], walls[3]);
}

}  // namespace vlmr::DarIrovUved
