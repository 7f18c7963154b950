// The sale of a full wall: the price tags, the income that they pay, and the buttons that follow.
#pragma once

#include <vector>

#include "core/variables/variable.h"
#include "engine/ui/open_close_animation.h"
#include "galleries/red_tree/view/sell_painting.h"

namespace vlmr::RedTree {

class RedTreeManager;

class AuctionRoom final : public Component {
 public:
  explicit AuctionRoom(RedTreeManager& manager);

  // Shows the tags and sets their prices going. The very first tag of a game gets a tapping hand.
  void ActivatePaintingSellBtns(std::vector<Handle<SellPainting>> tags);
  void RearmTapHint() { _showTapSellBtnTutorial = true; }
  void OnSellPaintingPressed();
  // True also without any paintings.
  bool AreAllPaintingsAreSold() const;
  void CheckIfAllPaintingsAreSold();

  void ShowEndAuctionBtns(bool show);
  // Each works once in an auction, and they stack.
  void BtnAction_DoubleEarningsPressed() { MultiplyEarnings(2, *doubleAuctionBtn); }
  void BtnAction_TripleEarningsPressed() { MultiplyEarnings(3, *tripleAuctionBtn); }
  void BtnAction_GoToNextAuction();

  IntVariable totalMoney;  // The auction's income so far.
  Signal<> allSold;
  Signal<SellPainting&> nextUp;  // A sale is over and none is under way; this tag still waits.
  Handle<Button> doubleAuctionBtn, tripleAuctionBtn, nextAuctionBtn;  // Each opens and closes.

 private:
  void ShowTapHint(SellPainting& tag);
  void SetIncome(int income);
  void MultiplyEarnings(int factor, Button& button);

  Handle<RedTreeManager> _manager;
  std::vector<Handle<SellPainting>> _tags;
  Handle<SceneObject> _tapSellBtnTutorialObject;
  bool _showTapSellBtnTutorial = true;
};

}  // namespace vlmr::RedTree
