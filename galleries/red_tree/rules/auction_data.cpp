#include "galleries/red_tree/rules/auction_data.h"

#include <fmt/core.h>

#include <charconv>

#include "core/helpers/hv_random.h"

namespace vlmr::RedTree {
namespace {

int Saturated(std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(Clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

}  // namespace

int AuctionData::CalculateMoneyAfterTaxes() const {
  const float rate = (taxPercentage + expenses) + galleryOwnerShare;
  const int deducted = TruncateToInt(rate * static_cast<float>(IncomeBeforeTax));
  return Saturated(std::int64_t{IncomeBeforeTax} - deducted);
}

int AddMoney(int amount, int more) { return Saturated(std::int64_t{amount} + more); }

int MultiplyMoney(int amount, int factor) { return Saturated(std::int64_t{amount} * factor); }

std::string WholeNumberText(float value) {
  const std::string digits = fmt::format("{:.6e}", value);
  double shortened = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), shortened);
  const double whole = std::round(shortened);
  return whole == 0 ? "0" : fmt::format("{:.0f}", whole);
}

Bidding Bidding::InAuction(int auctionIndex) {
  const int number = AddMoney(auctionIndex, 1);
  return {{MultiplyMoney(number, 10), MultiplyMoney(number, 30)},
          std::max(0.7f - 0.035f * static_cast<float>(auctionIndex), 0.25f)};
}

int Bidding::NextPrice(int price, Random& random) const {
  if (minMax.y <= minMax.x) return minMax.x;
  int next = price;
  while (next == price) next = HVRandom::RangeMinMax(random, minMax, /*includeMax=*/true);
  return next;
}

}  // namespace vlmr::RedTree
