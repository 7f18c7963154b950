#include "galleries/red_tree/rules/career.h"

namespace vlmr::RedTree {
namespace {

bool IsShare(float rate) { return rate >= 0 && rate <= 1; }

// Every painting sold at the top price, and the sum then doubled and tripled.
int MostIncome(const AuctionData& record) {
  constexpr int kDoubledAndTripled = 2 * 3;
  const int topPrice = Bidding::InAuction(record.Index).minMax.y;
  return MultiplyMoney(MultiplyMoney(record.TotalNrOfPaintings, topPrice), kDoubledAndTripled);
}

// Deductions that no sale makes could pay out more than the income, or take from the bank.
void RepairSale(AuctionData& record) {
  const AuctionData fresh;
  for (const auto& [rate, usual] : {std::pair(&record.taxPercentage, fresh.taxPercentage),
                                    {&record.expenses, fresh.expenses},
                                    {&record.galleryOwnerShare, fresh.galleryOwnerShare}}) {
    if (!IsShare(*rate)) *rate = usual;
  }
  if (!IsShare((record.taxPercentage + record.expenses) + record.galleryOwnerShare)) {
    record.taxPercentage = fresh.taxPercentage;
    record.expenses = fresh.expenses;
    record.galleryOwnerShare = fresh.galleryOwnerShare;
  }
  record.IncomeBeforeTax = Clamp(record.IncomeBeforeTax, 0, MostIncome(record));
}

}  // namespace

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
    RepairSale(record);
  }
}

int Career::PaintingSeed(int auctionIndex) const {
  const AuctionData& record = auctionData.at(auctionIndex);
  const int earlier = WrappingMultiply(auctionIndex, record.TotalNrOfPaintings);
  return WrappingAdd(WrappingAdd(record.PaintingsCompleted, earlier), gameSeed);
}

}  // namespace vlmr::RedTree
