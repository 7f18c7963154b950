/*
 * Works out the money of an auction and the text that shows an amount. Sums and products are taken
 * in 64 bits, where two ints cannot overflow, and then held within an int. The text of a float
 * comes from its exact decimal digits, so both roundings are done on integers.
 */
#include "galleries/red_tree/rules/auction_data.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "core/helpers/hv_random.h"

namespace vlmr::RedTree {
namespace {

int Saturated(std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(Clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

// The first eight significant digits of a positive value, cut off, not rounded, and the power of
// ten of the first: a float has fewer than 120 significant digits, so these are exact.
std::pair<std::int64_t, int> LeadingDigits(float value) {
  const std::string exact = fmt::format("{:.120e}", static_cast<double>(value));
  std::int64_t digits = exact[0] - '0';
  for (int i = 2; i < 9; ++i) digits = digits * 10 + (exact[i] - '0');
  const std::size_t sign = exact.find('e') + 1;
  int exponent = 0;
  // from_chars accepts no plus sign, so that is stepped over, while a minus is left for it to
  // read.
  std::from_chars(exact.data() + sign + (exact[sign] == '+' ? 1 : 0), exact.data() + exact.size(),
                  exponent);
  return {digits, exponent};
}

// Whole units of digits x 10^-dropped, a half away from zero.
std::string WholeUnits(std::int64_t digits, int dropped) {
  if (dropped <= 0) return std::to_string(digits) + std::string(-dropped, '0');
  // The digits are at most 10^7, so this many dropped leave nothing; without the bound, unit would
  // overflow for tiny values.
  if (dropped > 9) return "0";
  std::int64_t unit = 1;
  for (int i = 0; i < dropped; ++i) unit *= 10;
  return std::to_string(digits / unit + (digits % unit * 2 >= unit ? 1 : 0));
}

}  // namespace

int AuctionData::CalculateMoneyAfterTaxes() const {
  const float rate = (taxPercentage + expenses) + galleryOwnerShare;
  // One cut for all three shares together: an income of 101 at the usual rates gives 36.36, so 36
  // is deducted and 65 remains.
  const int deducted = TruncateToInt(rate * static_cast<float>(IncomeBeforeTax));
  return Saturated(std::int64_t{IncomeBeforeTax} - deducted);
}

int AddMoney(int amount, int more) { return Saturated(std::int64_t{amount} + more); }

int MultiplyMoney(int amount, int factor) { return Saturated(std::int64_t{amount} * factor); }

std::string WholeNumberText(float value) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const auto [eight, exponent] = LeadingDigits(std::abs(value));
  const std::int64_t seven = (eight + 5) / 10;
  // For 2.5 the seven digits are 2500000 and six are dropped, which gives 3.
  const std::string whole = WholeUnits(seven, 6 - exponent);
  return whole == "0" || !std::signbit(value) ? whole : "-" + whole;
}

Bidding Bidding::InAuction(int auctionIndex) {
  const int number = AddMoney(auctionIndex, 1);
  // Auction 0 asks 10 to 30 and changes every 0.7 seconds; from index 13 on the time stays at
  // 0.25.
  return {{MultiplyMoney(number, 10), MultiplyMoney(number, 30)},
          std::max(0.7f - 0.035f * static_cast<float>(auctionIndex), 0.25f)};
}

int Bidding::NextPrice(int price, Random& random) const {
  // With a single price in the range, the loop below would never find another.
  if (minMax.y <= minMax.x) return minMax.x;
  int next = price;
  while (next == price) next = HVRandom::RangeMinMax(random, minMax, /*includeMax=*/true);
  return next;
}

}  // namespace vlmr::RedTree
