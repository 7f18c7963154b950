// A money panel: the small one on the wall, or the statement at the end of an auction.
#pragma once

#include <functional>

#include "engine/scene/task.h"
#include "engine/text/text.h"
#include "engine/ui/open_close_animation.h"
#include "galleries/red_tree/rules/auction_data.h"

namespace vlmr::RedTree {

// One line of a panel.
struct MoneyField {
  void SetValue(int amount, bool addMinus = false) const;
  void SetValue(float amount, bool addMinus = false) const;
  void Show(bool show) const { line->SetActive(show); }

  Handle<SceneObject> line;
  Handle<Text> value;
};

enum class FinancialDataState { TotalOnly, TotalPlusAuctionTotal, StartAuction, AuctionResults };

class FinancialData final : public Component {
 public:
  struct Statement {
    AuctionData auction;
    int bank = 0;                     // Before the auction.
    std::function<void(int)> credit;  // Called with the new total, as it is shown.
  };

  void SetState(FinancialDataState state) const;
  // Opens the panel, goes through its lines, and starts to close it. The caller runs the task.
  Task<> ShowAuctionResults(Statement statement);
  void Close() const { Object().Get<OpenCloseAnimation>()->Close(); }

  // The small panel has only the first and the last of these, and the second divider.
  MoneyField auctionBeforeTaxesMoney, expenses, taxesMoney, galleryOwnerMoney,
      auctionAfterTaxesMoney, totalMoney;
  Handle<SceneObject> dividerAuctionTotal, dividerBankTotal;
};

// The auction's income so far and the bank. It grows upwards from the place given.
FinancialData& AddMoneyPanel(SceneObject& parent, const Placement& placement);
// Closed. While it is open it covers the canvas and stops the pointer.
FinancialData& AddResultsPanel(SceneObject& canvas);

}  // namespace vlmr::RedTree
