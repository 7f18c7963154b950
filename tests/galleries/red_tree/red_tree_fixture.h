// A new game in the Red Tree gallery, on a coarse clock.
#pragma once

#include <gmock/gmock.h>

#include "tests/galleries/red_tree/red_tree_player.h"

namespace vlmr::RedTree {

// Brings a test into the gallery before its body runs: the constructor starts the driver on the
// coarse clock and enters, and the static helpers then read the live manager and its wall.
class RedTreeTest : public testing::Test {
 protected:
  explicit RedTreeTest(DriverOptions options = {}) : game(Coarse(std::move(options))) { Enter(); }

  static RedTreeManager& Manager() { return Player::Manager(); }
  static RedTreeGalleryManager& Wall() { return *Manager().wall; }
  // An icon counts once its cover is off, so three icons with one still covered give 2. The walk
  // ends at the first index without an icon.
  static int PicturesOnWall() {
    int count = 0;
    for (int i = 0; Wall().IconOf(i); ++i) count += !Wall().IconOf(i)->Cover->IsActiveSelf();
    return count;
  }
  static std::string Caption(int painting) {
    return StripMarkup(Wall().IconOf(painting)->PaintingTitleText->GetText());
  }
  std::string TextOf(std::string_view path) const {
    return game.Object(path).Get<Text>()->GetText();
  }

  void Enter() {
    game.Enter(GalleryType::RedTree);
    game.RunFor(1);
  }
  void Relaunch() {
    game.Relaunch();
    Enter();
  }
  // Straight to the sale, with paintings whose pictures are missing.
  void SkipToSale() {
    // Taken by reference, so that the count set here is the one that Player::Kept() reads.
    AuctionData& auction = Manager().GetCurrentAuctionData();
    auction.PaintingsCompleted = auction.TotalNrOfPaintings;
    Manager().GoToAuction(auction.Index, /*force=*/true);
  }

  // Declared before the player, which keeps a reference to it.
  MuseumDriver game;
  Player player{game};

 private:
  // Overrides any frame time that a derived fixture passes; at 0.05, a second is about 20 frames.
  static DriverOptions Coarse(DriverOptions options) {
    options.frameTime = 0.05f;
    return options;
  }
};

}  // namespace vlmr::RedTree
