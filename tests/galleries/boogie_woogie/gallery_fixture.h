// The running gallery, entered without a save.
#pragma once

#include <gmock/gmock.h>

#include "engine/storage/data_file.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "tests/galleries/boogie_woogie/boogie_woogie_player.h"
#include "tests/galleries/boogie_woogie/test_boards.h"

namespace vlmr::ZeduzeDuraru {

class GalleryFixture : public testing::Test {
 protected:
  GalleryFixture() {
    game.Use(PointerDevice::Touch);
    game.Enter(GalleryType::ZeduzeDuraru);
  }

  static ZeduzeDuraruManager& Manager() { return BoogieWoogiePlayer::Manager(); }
  static ZeduzeDuraruPainting& Board() { return BoogieWoogiePlayer::Board(); }
  static const BWPaintingModel& Model() { return BoogieWoogiePlayer::Model(); }

  void Open(int level) {
    Manager().GoToLevel(level);
    player.AwaitLevel();
    game.RunFor(0.4);
  }
  // Puts a board of the test's own in the place of a plain level.
  void Open(BwDetails level, int seed = kHashSeed) {
    // Starts from a level in play, so that the manager is ready and there is a palette to borrow
    // for a level that brings none.
    Open(4);
    level.ColorPalette = Board().LevelSetupData().ColorPalette;
    // The board is built directly, past the manager, so the wait is for the build routine itself
    // and not for a change of state.
    const Routine build = Manager().StartRoutine(Board().CreateLevel(4, std::move(level), seed));
    game.RunUntil([&] { return !build.IsRunning(); }, 10);
  }

  // Must stay ahead of the player, which keeps a reference to it. Both exist before the
  // constructor's body enters the gallery.
  MuseumDriver game{{.frameTime = 1.0f / 30}};
  BoogieWoogiePlayer player{game};
};

}  // namespace vlmr::ZeduzeDuraru
