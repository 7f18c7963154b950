/*
 * Keeps the player's records in step with the unlocked auction, and derives the bank's total and
 * the painting seeds from them. A record's place in the list is its auction index, which
 * unlocking, repair and the sums all rely on. Repair first settles how far the player got, then
 * the number of records, then the values in each, since every step builds on the one before. Each
 * value replaced is noted for the caller.
 */
#include "galleries/red_tree/rules/career.h"

#include <fmt/core.h>

#include <algorithm>

namespace vlmr::RedTree {
namespace {

using Field = CareerRepair::Field;

// Notes the changes to one record.
class RecordRepairs {
 public:
  RecordRepairs(int index, std::vector<CareerRepair>& repairs) : _index(index), _repairs(repairs) {}

  template <typename T>
  void Replace(T& value, T repaired, std::string_view field) const {
    // A rate that is not a number equals nothing, itself included, so it passes this test and is
    // noted and replaced.
    if (value == repaired) return;
    _repairs.push_back(
        {Field::AuctionData,
         fmt::format("[{}].{}: {} is no value that play gives it", _index, field, value),
         fmt::format("{}", repaired)});
    value = repaired;
  }

 private:
  int _index;
  std::vector<CareerRepair>& _repairs;
};

// Not-a-number fails both comparisons and so is no share.
bool IsShare(float rate) { return rate >= 0 && rate <= 1; }

// Every painting sold at the top price, and the sum then doubled and tripled.
int MostIncome(const AuctionData& record) {
  constexpr int kDoubledAndTripled = 2 * 3;
  // Index and TotalNrOfPaintings must be repaired by now. Three paintings in auction 0, at 30
  // each, allow 3 * 30 * 6 = 540.
  const int topPrice = Bidding::InAuction(record.Index).minMax.y;
  return MultiplyMoney(MultiplyMoney(record.TotalNrOfPaintings, topPrice), kDoubledAndTripled);
}

// Deductions that no sale makes could pay out more than the income, or take from the bank.
void RepairSale(AuctionData& record, const RecordRepairs& repairs) {
  const AuctionData fresh;
  // A rate out of range is replaced alone: a tax of 3 becomes 0.21 and the other two stay.
  const auto share = [](float rate, float usual) { return IsShare(rate) ? rate : usual; };
  float tax = share(record.taxPercentage, fresh.taxPercentage);
  float expenses = share(record.expenses, fresh.expenses);
  float owner = share(record.galleryOwnerShare, fresh.galleryOwnerShare);
  // Rates that pass one by one can still exceed the whole, as 0.5, 0.4 and 0.3 do, and then all
  // three go back to the defaults. The sum is taken in the same order as in
  // CalculateMoneyAfterTaxes, so both round alike.
  if (!IsShare((tax + expenses) + owner)) {
    tax = fresh.taxPercentage;
    expenses = fresh.expenses;
    owner = fresh.galleryOwnerShare;
  }
  repairs.Replace(record.taxPercentage, tax, "taxPercentage");
  repairs.Replace(record.expenses, expenses, "expenses");
  repairs.Replace(record.galleryOwnerShare, owner, "galleryOwnerShare");
  repairs.Replace(record.IncomeBeforeTax, Clamp(record.IncomeBeforeTax, 0, MostIncome(record)),
                  "IncomeBeforeTax");
}

}  // namespace

void Career::Unlock(int auctionIndex, const TreeGameData& levels) {
  // Never lowers the index, so unlocking an earlier auction again changes nothing.
  unlockedAuctionIndex = std::min(std::max(unlockedAuctionIndex, auctionIndex), kLastAuctionIndex);
  // Starts after the last record present, so existing records keep their progress.
  for (int index = static_cast<int>(auctionData.size()); index <= unlockedAuctionIndex; ++index) {
    auctionData.push_back(
        {.Index = index, .TotalNrOfPaintings = levels.Entry(index).PaintingCount});
  }
}

std::vector<CareerRepair> Career::Repair(const TreeGameData& levels) {
  std::vector<CareerRepair> repairs;
  // An index that no play can reach is damage; the records then tell better how far the player got.
  if (unlockedAuctionIndex > kLastAuctionIndex) {
    // Five records mean that auction 4 was reached; with no records it is auction 0.
    const int reached = Clamp(static_cast<int>(auctionData.size()) - 1, 0, kLastAuctionIndex);
    repairs.push_back({Field::UnlockedAuctionIndex,
                       fmt::format(": {} lies beyond the last auction, {}", unlockedAuctionIndex,
                                   kLastAuctionIndex),
                       std::to_string(reached)});
    unlockedAuctionIndex = reached;
  }
  // Raises nothing here, but adds the records that are missing, so that the loop below finds one
  // at every index.
  Unlock(unlockedAuctionIndex, levels);
  if (std::ssize(auctionData) > unlockedAuctionIndex + 1) {
    repairs.push_back(
        {Field::AuctionData,
         fmt::format(": {} records stand after the unlocked auction, which play never makes",
                     std::ssize(auctionData) - (unlockedAuctionIndex + 1)),
         fmt::format("the {} up to it", unlockedAuctionIndex + 1)});
    auctionData.resize(unlockedAuctionIndex + 1);
  }

  for (int index = 0; index <= unlockedAuctionIndex; ++index) {
    AuctionData& record = auctionData[index];
    const RecordRepairs repair(index, repairs);
    repair.Replace(record.Index, index, "Index");
    if (record.TotalNrOfPaintings < 1 || record.TotalNrOfPaintings > kMostPaintingsInAuction) {
      repair.Replace(record.TotalNrOfPaintings, int{levels.Entry(index).PaintingCount},
                     "TotalNrOfPaintings");
    }
    // The total has to be settled first, as it is the upper bound: 7 completed of 5 becomes 5.
    repair.Replace(record.PaintingsCompleted,
                   Clamp(record.PaintingsCompleted, 0, record.TotalNrOfPaintings),
                   "PaintingsCompleted");
    RepairSale(record, repair);
  }
  return repairs;
}

int Career::EarnedBySales() const {
  int earned = 0;
  // The unlocked auction itself is left out, as its sale is still to come; the list's size guards
  // against missing records.
  const int sold = std::min<int>(unlockedAuctionIndex, std::ssize(auctionData));
  for (int index = 0; index < sold; ++index) {
    earned = AddMoney(earned, auctionData[index].CalculateMoneyAfterTaxes());
  }
  return earned;
}

// Throws if the auction has no record. The earlier auctions are counted as if each had this one's
// total: index 2 with 5 paintings, 3 of them completed, and a game seed of 100 give 10 + 3 + 100 =
// 113. The seed stays the same until PaintingsCompleted changes, and wraps around instead of
// overflowing.
int Career::PaintingSeed(int auctionIndex) const {
  const AuctionData& record = auctionData.at(auctionIndex);
  const int earlier = WrappingMultiply(auctionIndex, record.TotalNrOfPaintings);
  return WrappingAdd(WrappingAdd(record.PaintingsCompleted, earlier), gameSeed);
}

}  // namespace vlmr::RedTree
