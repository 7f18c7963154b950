/*
 * Runs the gallery and checks what reaches the screen or the model. One test reads screenshot
 * pixels to compare the hatching of three levels. The other draws a preview line, copies a view
 * and taps a disabled button, then compares the model with a copy taken at the start.
 */
#include "galleries/composition/view/move_buttons.h"
#include "shell/save/global_game_settings.h"
#include "tests/galleries/composition/gallery_fixture.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// Whether the picture changes less along a rising diagonal than along a falling one.
bool LeansRight(const Bitmap& picture, Vec2i middle) {
  int rising = 0, falling = 0;
  for (int x = middle.x - 8; x < middle.x + 8; ++x) {
    for (int y = middle.y - 8; y < middle.y + 8; ++y) {
      // Pixels two steps apart are alike along a stripe and differ across it, so the smaller sum
      // tells which way the stripes run.
      rising += std::abs(picture.At(x, y).r - picture.At(x + 2, y + 2).r);
      falling += std::abs(picture.At(x, y).r - picture.At(x + 2, y - 2).r);
    }
  }
  EXPECT_GT(std::max(rising, falling), 4 * std::min(rising, falling)) << "no diagonal hatching";
  return rising < falling;
}

TEST_F(CompositionGallery, HatchingLeansOneWayHoweverThePaintingHangs) {
  GlobalGameSettings::Instance().ColorBlindModeEnabled.SetValue(true);
  std::set<bool> leanings;
  for (const int level : {5, 32, 37}) {  // Plain, mirrored and turned.
    Open(level);
    Painting().PaintingModel().planes.at(0).materialIndex = 2;
    Manager().paintings.player->RecreateView();
    game.RunFrames();
    leanings.insert(LeansRight(game.Screenshot(), Vec2i(game.ScreenPoint("Player/Plane"))));
  }
  // One element means that the three levels gave the same answer; a single flipped leaning would
  // put both true and false in the set.
  EXPECT_EQ(leanings.size(), 1u);
}

TEST_F(CompositionGallery, APreviewAndACopyLeaveThePaintingAlone) {
  Open(20);
  CompRGBPaintingView& view = *Manager().paintings.player;
  const CompRGBPaintingModel before = Painting().PaintingModel();
  CompRGBLineAction action;
  action.lineStartGridPos = {0, 0};
  const LineRenderer& preview = CreatePreviewLine(action, view, kUp);
  EXPECT_EQ(preview.points.at(0), Vec3(-2.5f, -2.5f, 0));
  EXPECT_GT(preview.points.at(1).y, -2.5f);

  CompRGBPaintingView& copy = AddPaintingView(CreateObject("Easel"), "Copy");
  copy.CopyLinesAndPlanes(view);
  EXPECT_EQ(copy.Planes().size(), before.planes.size());
  EXPECT_EQ(copy.Lines().size(), before.lines.size());

  view.DisableAllButtons();
  game.Tap(*Buttons().front());
  game.RunFor(1);
  EXPECT_EQ(Painting().PaintingModel(), before);
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
