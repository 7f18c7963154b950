// The saved record of one auction, and the arithmetic of its sale. Money is whole dollars, and
// stops at the largest int.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/storage/record.h"

namespace vlmr::RedTree {

struct AuctionData {
  int Index = 0;
  int PaintingsCompleted = 0;
  int TotalNrOfPaintings = 0;
  int IncomeBeforeTax = 0;
  std::optional<std::vector<std::string>> PictionaryTermsLeft;  // Only carried along.
  float taxPercentage = 0.21f;
  float expenses = 0.05f;
  float galleryOwnerShare = 0.1f;
  VLMR_FIELDS(Index, PaintingsCompleted, TotalNrOfPaintings, IncomeBeforeTax, PictionaryTermsLeft,
              taxPercentage, expenses, galleryOwnerShare)

  bool IsReadyForAuction() const { return PaintingsCompleted == TotalNrOfPaintings; }

  // Each is rounded by itself when it is shown, so they need not add up to what is deducted.
  float GetTaxes() const { return taxPercentage * static_cast<float>(IncomeBeforeTax); }
  float GetExpenses() const { return expenses * static_cast<float>(IncomeBeforeTax); }
  float GetGalleryOwnerShare() const {
    return galleryOwnerShare * static_cast<float>(IncomeBeforeTax);
  }
  int CalculateMoneyAfterTaxes() const;

  bool operator==(const AuctionData&) const = default;
};

int AddMoney(int amount, int more);
int MultiplyMoney(int amount, int factor);
// Without decimals: rounded to seven significant digits first, then to whole units, a half away
// from zero each time. Never "-0".
std::string WholeNumberText(float value);

// How the price of a painting jumps about until it is sold.
struct Bidding {
  static Bidding InAuction(int auctionIndex);

  // Anything in the range but the present price.
  int NextPrice(int price, Random& random) const;

  Vec2i minMax{100, 200};  // Both can come.
  float timeBeforePriceChange = 0.5f;
};

}  // namespace vlmr::RedTree
