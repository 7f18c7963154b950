// All that the player has achieved in this gallery: one record for each auction reached, the money
// in the bank, and the seed from which every painting takes its own.
#pragma once

#include <vector>

#include "galleries/red_tree/rules/auction_data.h"
#include "galleries/red_tree/rules/tree_game_data.h"

namespace vlmr::RedTree {

struct Career {
  // Far beyond a lifetime of play. It bounds what a damaged save can make us allocate.
  static constexpr int kLastAuctionIndex = 9999;

  // Raises the unlocked index to this one, and makes the records that are missing up to it.
  void Unlock(int auctionIndex, const TreeGameData& levels);
  // Makes what a save held safe to play from. The money stays.
  void Repair(const TreeGameData& levels);
  // Of the painting that is next in that auction.
  int PaintingSeed(int auctionIndex) const;

  int unlockedAuctionIndex = -1;
  int gameSeed = 0;
  int totalMoney = 0;
  std::vector<AuctionData> auctionData;
};

}  // namespace vlmr::RedTree
