// The price tag of a painting at auction. The price jumps about until it is tapped, and is then
// paid out in flying dollar bills.
#pragma once

#include "engine/scene/task.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "galleries/red_tree/rules/auction_data.h"

namespace vlmr::RedTree {

class SellPainting final : public Component {
 public:
  void StartGambling(const Bidding& bidding);
  void BtnAction_Sell();

  int Price() const { return _paintingPrice; }
  bool IsGambling() const { return _gambling; }
  bool IsSold() const { return _sold; }  // Once the last bill has been paid.

  void Update() override;

  Signal<> billPaid;  // One dollar each.
  Signal<> onSellAnimationDone;
  Handle<Button> button;
  Handle<Text> priceText, soldText;  // The second lies on a sign of its own.
  Handle<SceneObject> currencyIcon;
  Handle<SceneObject> totalMoneyUIText;  // Where the bills fly; without it they only rise a little.

 private:
  void ShowOffer(bool show) const;
  Task<> SellRoutine();
  void ThrowBill() const;

  Bidding _bidding;
  float _timer = 0;
  int _paintingPrice = 0;
  bool _gambling = false;
  bool _sold = false;
};

// Inactive. Its click is bound to the sale.
SellPainting& AddSellButton(SceneObject& parent, const Placement& placement);

}  // namespace vlmr::RedTree
