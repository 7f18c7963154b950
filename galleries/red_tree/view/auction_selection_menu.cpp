/*
 * Shows the unlocked auctions as a row of numbered buttons that scrolls sideways, and reports a
 * tapped one through auctionChosen. An icon's place in the row is its auction's index: the check
 * for duplicates and Highlight both count on it, so auctions must be added from 0 upwards without
 * a gap.
 */
#include "galleries/red_tree/view/auction_selection_menu.h"

#include "core/helpers/hv_transform_extensions.h"
#include "engine/base/log.h"
#include "engine/ui/layout_group.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

constexpr float kIconSize = 64;
constexpr float kHeadingHeight = 30;
constexpr float kPadding = 12;
constexpr float kNarrowestCard = 112;

}  // namespace

void AuctionSelectionMenu::Rebuild(int unlockedAuctionIndex) {
  Clear();
  // The index is included: 2 gives the buttons 1, 2 and 3, and -1 leaves the row empty.
  for (int i = 0; i <= unlockedAuctionIndex; ++i) AddAuction(i);
  // A hidden menu need not scroll now, as OnEnable does so when it is shown.
  if (IsActiveAndEnabled()) ScrollToLatest();
}

void AuctionSelectionMenu::AddAuction(int auctionIndex) {
  // Rebuild needs the count back at 0 right after Clear, or its new icons would be refused here.
  if (auctionIndex < Icons().ChildCount()) {
    return LogError("Auction with index {}was already added", auctionIndex);
  }
  const std::string number = std::to_string(auctionIndex + 1);
  SceneObject& icon = AddRect(Icons(), "Auction" + number, Centered(Vec2(kIconSize))).Object();
  Button& button = AddButton(icon, "Painting", Stretched());
  AddText(button.Face().Object(), "Number", number, kHeadingStyle, Stretched(4));
  button.clicked.Connect(*this, [this, auctionIndex] { auctionChosen.Emit(auctionIndex); });
}

void AuctionSelectionMenu::Clear() { HVTransformExtensions::DestroyAllChildren(Icons()); }

void AuctionSelectionMenu::Highlight(int auctionIndex) {
  for (int i = 0; i < Icons().ChildCount(); ++i) {
    const SceneObject& icon = Icons().Child(i);
    // An index outside the row, such as -1, leaves every icon unmarked.
    const bool shown = i == auctionIndex;
    icon.GetInChildren<Button>()->Face().SetColor(shown ? palette::kInk : palette::kCanvas);
    icon.GetInChildren<Text>()->SetColor(shown ? palette::kCanvas : palette::kInk);
  }
}

void AuctionSelectionMenu::OnEnable() { ScrollToLatest(); }

void AuctionSelectionMenu::ScrollToLatest() {
  // The view is passed as an argument because a coroutine keeps its parameters, while captures
  // would go with the lambda, before the frame ends.
  StartRoutine([](Handle<ScrollView> view) -> Task<> {
    co_await EndOfFrame();  // By then the row has its length.
    view->SetNormalizedPosition(1);
  }(_view));
}

AuctionSelectionMenu& AddAuctionSelectionMenu(SceneObject& parent, const Placement& placement) {
  SceneObject& object = AddRect(parent, "AuctionSelectionMenu", placement).Object();
  SceneObject& card = AddCard(object, "Card", Docked(Edge::Left, kNarrowestCard));
  AddTermText(card, "Heading", "RedTreeCat/Auctions", {.size = 19, .bold = true},
              Docked(Edge::Top, kHeadingHeight, {0, 0, 5, 0}));
  ScrollView& view = AddScrollView(
      card, "List", Stretched({kPadding, kPadding, kHeadingHeight + 8, 0}), kHorizontal);
  view.Content().Object().Add<LayoutElement>(SizeWish{.min = kNarrowestCard - 2 * kPadding});
  view.Content().Object().Add<Row>(LineStyle{.spacing = 10, .align = anchor::kTop});

  // The card is as wide as its icons, up to the width of the place given.
  const auto fit = [&card, &object, &view] {
    // Three icons of 64 with two gaps of 10 take 212, so the card wants 236. In a place 200 wide
    // it stops at 200 and the list scrolls.
    const float wanted = std::max(view.Content().Width() + 2 * kPadding, kNarrowestCard);
    RectOf(card).SetSize(kHorizontal, std::min(wanted, RectOf(object).Width()));
  };
  view.Content().resized.Connect(card, fit);
  RectOf(object).resized.Connect(card, fit);
  return object.Add<AuctionSelectionMenu>(view);
}

}  // namespace vlmr::RedTree
