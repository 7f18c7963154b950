#include "galleries/red_tree/rules/career.h"

namespace vlmr::RedTree {

void Career::Unlock(int auctionIndex, const TreeGameData& levels) {
  unlockedAuctionIndex = std::min(std::max(unlockedAuctionIndex, auctionIndex), kLastAuctionIndex);
  for (int index = static_cast<int>(auctionData.size()); index <= unlockedAuctionIndex; ++index) {
    auctionData.push_back(
        {.Index = index, .TotalNrOfPaintings = levels.Entry(index).PaintingCount});
  }
}

void Career::Repair(const TreeGameData& levels) {
  // An index that no play can reach is damage; the records then tell better how far the player got.
  if (unlockedAuctionIndex > kLastAuctionIndex) {
    unlockedAuctionIndex = Clamp(static_cast<int>(auctionData.size()) - 1, 0, kLastAuctionIndex);
  }
  Unlock(unlockedAuctionIndex, levels);
  auctionData.resize(unlockedAuctionIndex + 1);

  for (int index = 0; index <= unlockedAuctionIndex; ++index) {
    AuctionData& record = auctionData[index];
    record.Index = index;
    if (record.TotalNrOfPaintings < 1 || record.TotalNrOfPaintings > kMostPaintingsInAuction) {
      record.TotalNrOfPaintings = levels.Entry(index).PaintingCount;
    }
    record.PaintingsCompleted = Clamp(record.PaintingsCompleted, 0, record.TotalNrOfPaintings);
  }
}

int Career::PaintingSeed(int auctionIndex) const {
  const AuctionData& record = auctionData.at(auctionIndex);
  const int earlier = WrappingMultiply(auctionIndex, record.TotalNrOfPaintings);
  return WrappingAdd(WrappingAdd(record.PaintingsCompleted, earlier), gameSeed);
}

}  // namespace vlmr::RedTree
