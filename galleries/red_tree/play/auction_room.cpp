/*
 * Runs a sale from the first price tag to the buttons after it. Activating the tags resets the
 * income and connects their signals: a paid bill raises the income, and a finished sale animation
 * decides whether the room reports the end, the next tag or nothing. SetIncome writes both the
 * manager's auction data and totalMoney, so the two agree as long as changes go through it.
 */
#include "galleries/red_tree/play/auction_room.h"

#include "galleries/red_tree/play/red_tree_manager.h"
#include "shell/game/game_manager.h"

namespace vlmr::RedTree {
namespace {

constexpr Vec3 kTapHintOffset{50, 0, 0};
constexpr float kTapHintScale = 50;

}  // namespace

AuctionRoom::AuctionRoom(RedTreeManager& manager) : _manager(manager) {}

void AuctionRoom::ActivatePaintingSellBtns(std::vector<Handle<SellPainting>> tags) {
  _tags = std::move(tags);
  SetIncome(0);
  for (const Handle<SellPainting>& tag : _tags) {
    tag->Object().SetActive(true);
    tag->StartGambling(Bidding::InAuction(_manager->CurrentAuctionIndex()));
    tag->button->clicked.Connect(*this, &AuctionRoom::OnSellPaintingPressed);
    tag->billPaid.Connect(*this, [this] {
      SetIncome(AddMoney(_manager->GetCurrentAuctionData().IncomeBeforeTax, 1));
    });
    tag->onSellAnimationDone.Connect(*this, &AuctionRoom::CheckIfAllPaintingsAreSold);
    // The exchange clears the flag at the first tag, so later tags and auctions get no hand until
    // RearmTapHint. An empty list leaves it set.
    if (std::exchange(_showTapSellBtnTutorial, false)) ShowTapHint(*tag);
  }
}

void AuctionRoom::ShowTapHint(SellPainting& tag) {
  _tapSellBtnTutorialObject =
      GameManager::Instance()->ShowTapBtnTutorial(kTapHintOffset, &tag.Object(), /*isLocal=*/true);
  _tapSellBtnTutorialObject->SetLocalScale(Vec3(kTapHintScale));
}

void AuctionRoom::OnSellPaintingPressed() {
  if (_tapSellBtnTutorialObject) _tapSellBtnTutorialObject->Destroy();
}

bool AuctionRoom::AreAllPaintingsAreSold() const {
  return std::all_of(_tags.begin(), _tags.end(),
                     [](const auto& tag) { return !tag || tag->IsSold(); });
}

void AuctionRoom::CheckIfAllPaintingsAreSold() {
  if (AreAllPaintingsAreSold()) return allSold.Emit();
  const auto waits = [](const auto& tag) { return tag->IsGambling(); };
  const auto pays = [](const auto& tag) { return !tag->IsGambling() && !tag->IsSold(); };
  if (std::any_of(_tags.begin(), _tags.end(), pays)) return;
  // The search can't miss: not all tags are sold and none is paying, so at least one still
  // gambles.
  nextUp.Emit(**std::find_if(_tags.begin(), _tags.end(), waits));
}

void AuctionRoom::ShowEndAuctionBtns(bool show) {
  for (const Handle<Button>& button : {doubleAuctionBtn, tripleAuctionBtn, nextAuctionBtn}) {
    button->SetInteractable(show);
    auto& animation = *button->Object().Get<OpenCloseAnimation>();
    show ? animation.Replay() : animation.Close();
  }
}

void AuctionRoom::BtnAction_GoToNextAuction() {
  ShowEndAuctionBtns(false);
  _manager->ShowAuctionResults();
}

void AuctionRoom::SetIncome(int income) {
  _manager->GetCurrentAuctionData().IncomeBeforeTax = income;
  totalMoney.SetValue(income);
}

void AuctionRoom::MultiplyEarnings(int factor, Button& button) {
  // A button that can't be pressed counts as used up, until ShowEndAuctionBtns(true) enables it
  // again.
  if (!button.IsInteractable()) return;
  button.SetInteractable(false);
  SetIncome(MultiplyMoney(_manager->GetCurrentAuctionData().IncomeBeforeTax, factor));
}

}  // namespace vlmr::RedTree
