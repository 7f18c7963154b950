// All that the player has achieved in this gallery: one record for each auction reached, the money
// in the bank, and the seed from which every painting takes its own.
#pragma once

#include <string>
#include <vector>

#include "galleries/red_tree/rules/auction_data.h"
#include "galleries/red_tree/rules/tree_game_data.h"

namespace vlmr::RedTree {

// A value that Career::Repair replaced: its field, where in it what was wrong, and what replaced
// it.
struct CareerRepair {
  enum class Field { UnlockedAuctionIndex, AuctionData } field;
  std::string problem;      // "[2].taxPercentage: 3 is no value that play gives it"
  std::string replacement;  // "0.21"
};

struct Career {
  // Far beyond a lifetime of play. It bounds what a damaged save can make us allocate.
  static constexpr int kLastAuctionIndex = 9999;

  // Raises the unlocked index to this one, and makes the records that are missing up to it.
  void Unlock(int auctionIndex, const TreeGameData& levels);
  // Makes what a save held safe to play from, and answers what it replaced. The money stays, and
  // records that are missing are no repair.
  std::vector<CareerRepair> Repair(const TreeGameData& levels);
  // Of the painting that is next in that auction.
  int PaintingSeed(int auctionIndex) const;
  // What the auctions before the unlocked one brought after their deductions: the bank, which
  // nothing else fills.
  int EarnedBySales() const;

  int unlockedAuctionIndex = -1;
  int gameSeed = 0;
  int totalMoney = 0;
  std::vector<AuctionData> auctionData;
};

}  // namespace vlmr::RedTree
