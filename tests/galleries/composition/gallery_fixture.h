// A visitor who has just entered the Composition gallery.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "galleries/composition/play/progression_manager.h"
#include "tests/galleries/composition/composition_player.h"

namespace vlmr::CompositionRedBlueYellow {

struct CompositionGallery : testing::Test, CompositionPlayer {
  CompositionGallery() : CompositionPlayer(game) { game.Enter(GalleryType::TheStyle); }

  void Open(int level) {
    Manager().GoToLevel(level);
    ReachLevel();
  }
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
