// A numbered button for every auction that the player has reached.
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/scroll_view.h"

namespace vlmr::RedTree {

class AuctionSelectionMenu final : public Component {
 public:
  explicit AuctionSelectionMenu(ScrollView& view) : _view(view) {}

  // Scrolls to the latest.
  void Rebuild(int unlockedAuctionIndex);
  void AddAuction(int auctionIndex);
  void Clear();
  // Marks the auction whose wall is shown.
  void Highlight(int auctionIndex);

  void OnEnable() override;

  Signal<int> auctionChosen;

 private:
  SceneObject& Icons() const { return _view->Content().Object(); }
  void ScrollToLatest();

  Handle<ScrollView> _view;
};

AuctionSelectionMenu& AddAuctionSelectionMenu(SceneObject& parent, const Placement& placement);

}  // namespace vlmr::RedTree
