// A visitor who has just entered the Composition gallery.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "galleries/composition/play/progression_manager.h"
#include "galleries/composition/view/painting_view.h"
#include "tests/galleries/composition/composition_player.h"

namespace vlmr::CompositionRedBlueYellow {

struct CompositionGallery : testing::Test, CompositionPlayer {
  // The player base is built before the game member, so at that point it may only keep the
  // reference. Entering the gallery waits for the constructor body, when the game exists.
  CompositionGallery() : CompositionPlayer(game) { game.Enter(GalleryType::TheStyle); }

  void Open(int level) {
    Manager().GoToLevel(level);
    ReachLevel();
  }
  // The free painting that follows level 15, by way of that level.
  const CompRGBPaintingView& EnterStudio() {
    Open(15);
    PlayLevel();
    // The condition is tested before each round of taps, so this stops with the stage showing and
    // its DoneButton not yet pressed.
    PassInterludesUntil([&] { return game.IsActive("StudioStage"); });
    return *game.Object("StudioStage/Painting").Get<CompRGBPaintingView>();
  }
  // The index is not checked, so level must be one the gallery list holds.
  static int Score(int level) { return Manager().GetGalleryPaintingList()[level].Score; }
  static PaintingLocalData& Icon(int level) {
    return *Manager().Wall()->GetPaintingLocalData(level);
  }
  static Bitmap Picture(int level) {
    return Icon(level).PaintingSprite->GetSprite().texture->Pixels();
  }

  MuseumDriver game{{.frameTime = 1.0f / 30}};
};

}  // namespace vlmr::CompositionRedBlueYellow
