/*
 * Checks visual effects by letting game time pass and reading back colours, scales, letter alphas
 * and, for the circle mask, real pixels. Every test shares a fixture with a driver, a white camera
 * background and an overlay canvas for the UI pieces. Spans are chosen to end between two events
 * of an effect, or well after its end, so the exact frame length does not matter.
 */
#include <gmock/gmock.h>

#include "core/effects/circle_mask.h"
#include "core/effects/fade_in_typer_hv.h"
#include "core/effects/pulsate.h"
#include "core/effects/raise_event_at_random_interval.h"
#include "core/effects/random_character_colours.h"
#include "core/effects/renderer_group.h"
#include "core/effects/scale_on_hover.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

struct Effects : testing::Test {
  GameDriver game;
  // The white background is what makes the hole of the circle mask read 255.
  Camera& camera = CreateMainCamera(5, kWhite);
  SceneObject& hud = AddCanvas("Hud").Object();
};

TEST_F(Effects, ARendererGroupAlwaysStartsFromTheInitialColours) {
  auto& rain = CreateObject("Rain").Add<SpriteRenderer>(Vec2(1), Color{1, 0.5f, 0, 0.5f});
  auto& gone = CreateObject("Gone").Add<SpriteRenderer>();
  auto& group = rain.Object().Add<RendererGroup>();
  // The renderer that gets destroyed stands first, so the group has to pass over it to reach the
  // rain.
  group.Add(gone);
  group.Add(rain);
  gone.Object().Destroy();
  game.RunFrames();
  group.SetAlphaMultiplier(0);
  EXPECT_EQ(rain.GetColor(), (Color{1, 0.5f, 0, 0}));
  group.SetColorMultiplier({0.5f, 0.5f, 0.5f, 0.5f});
  // Alpha was 0 a moment ago. Starting from the initial 0.5 gives 0.5 * 0.5 * 1 = 0.25;
  // multiplying the current colour would leave it at 0.
  group.SetAlphaMultiplier(1);
  EXPECT_EQ(rain.GetColor(), (Color{0.5f, 0.25f, 0, 0.25f}));
}

TEST_F(Effects, PulsateBreathesAndGivesTheScaleBack) {
  SceneObject& heart = CreateObject("Heart");
  heart.SetLocalScale({2, 4, 7});
  auto& pulse = heart.Add<Pulsate>(2 / kPi, Vec2(1, 1.5f), true);
  game.RunFor(1);
  // After one second the pulse is at its upper end of 1.5, so 2 and 4 become 3 and 6. The z scale
  // takes no part. The tolerance allows for frames that miss the peak.
  EXPECT_LT(Distance(heart.LocalScale(), {3, 6, 7}), 0.01f);
  pulse.SetEnabled(false);
  // The old scale is back at once, without another frame.
  EXPECT_EQ(heart.LocalScale(), Vec3(2, 4, 7));
}

TEST_F(Effects, ScaleOnHoverFollowsThePointerWhileTimeStandsStill) {
  SceneObject& card = AddImage(hud, "Card", Centered({200, 200}), kBlack).Object();
  card.Add<ScaleOnHover>();
  // The effect has to run on unscaled time, or the scale would never move here.
  Time().SetScale(0);
  const auto settled = [&] {
    game.RunFor(0.2);
    return card.LocalScale().x;
  };
  game.Press(card);
  EXPECT_FLOAT_EQ(settled(), 0.95f);
  game.Release();
  // The pointer still rests on the card after the release, so the hover size applies and not 1.
  EXPECT_FLOAT_EQ(settled(), 1.05f);
  game.Drag(card, {10, 10});
  EXPECT_FLOAT_EQ(settled(), 1);
  game.Use(PointerDevice::Touch);
  game.Tap(card);
  // A finger does not hover, so nothing of the 1.05 may remain after a tap.
  EXPECT_FLOAT_EQ(settled(), 1);
}

TEST_F(Effects, RandomIntervalsEndWithADeactivationAndLeaveLevelsAlone) {
  // A copy of the generator's state; at the end it must be unchanged, so the intervals may not be
  // drawn from the shared one.
  const Random before = SharedRandom();
  SceneObject& bell = CreateInactiveObject("Bell");
  int rings = 0;
  bell.Add<RaiseEventAtRandomInterval>(Vec2(0), true).event.Connect(bell, [&] { ++rings; });
  bell.SetActive(true);
  game.RunFrames(4);
  bell.SetActive(false);
  bell.SetActive(true);
  game.RunFrames(4);
  // A bell that began afresh with each activation would ring equally often in both spans of four
  // frames, and the total would be even.
  EXPECT_EQ(rings, 5);
  EXPECT_EQ(SharedRandom(), before);
}

TEST_F(Effects, RandomColoursSkipBlanksAndCountTheirCycles) {
  Text& text = AddText(hud, "Title", "a b");
  text.Object().Add<RandomCharacterColours>(std::vector{palette::kRed}).cycles = 2;
  for (const Color& expected : {palette::kRed, palette::kRed, kWhite}) {
    // Painted white again before each frame, because a red left over from the second cycle would
    // hide that the third frame paints nothing.
    text.SetCharacterColor(2, kWhite);
    game.RunFrames();
    EXPECT_EQ(text.CharacterColor(2), expected);
  }
  EXPECT_EQ(text.CharacterColor(1), palette::kInk);
}

TEST_F(Effects, TheTyperFadesCharactersInAndHidesThemForEachLoop) {
  // Three characters but five bytes in UTF-8, so indices have to count characters.
  Text& text = AddText(hud, "Line", "été");
  auto& typer = text.Object().Add<FadeInTyperHV>();
  typer.delayBetweenCharactersMinMax = Vec2(0.5f);
  typer.charFadeInDuration = 0.5f;
  typer.loop = true;
  const auto alphasAfter = [&](double seconds) {
    game.RunFor(seconds);
    return Vec3(text.CharacterAlpha(0), text.CharacterAlpha(1), text.CharacterAlpha(2));
  };
  EXPECT_EQ(text.VisibleCharacters(), 0);
  EXPECT_EQ(alphasAfter(0.35), Vec3(0, 0, 0));
  // The letters are laid out from the beginning and hidden by alpha alone.
  EXPECT_GE(text.VisibleCharacters(), 3);
  // At 1.35 seconds the first letter is fully in and the second has not begun: its wait of 0.5
  // starts when the fade before it ends, not together with it.
  EXPECT_EQ(alphasAfter(1), Vec3(1, 0, 0));
  EXPECT_EQ(alphasAfter(3), Vec3(1, 1, 1));
  // A new loop has begun, and it must hide the letters of the last one first.
  EXPECT_EQ(alphasAfter(0.5), Vec3(0, 0, 0));
  EXPECT_EQ(alphasAfter(1), Vec3(1, 0, 0));
}

TEST_F(Effects, TheTyperShowsItsGrowingText) {
  Text& text = AddText(hud, "Line", "été");
  auto& typer = text.Object().Add<FadeInTyperHV>();
  typer.delayBetweenCharactersMinMax = Vec2(1);
  // Without the predicted size the text itself grows, so GetText returns just the letters typed so
  // far.
  typer.predictSize = false;
  game.RunFor(1.1);
  EXPECT_EQ(text.GetText(), "é");
  game.RunFor(2.1);
  EXPECT_EQ(text.GetText(), "été");
  EXPECT_GE(text.VisibleCharacters(), 3);
}

TEST_F(Effects, TheSpotlightIsARoundHoleOverItsTargetInAnyWindow) {
  // The target has no size and sits at (600, 120) or (300, 240), so points 83 pixels away still
  // lie inside the picture.
  SceneObject& target = AddRect(hud, "Target", Anchored({0.75f, 0.3f}, {}, {0, 0})).Object();
  CircleMask& spotlight = AddCircleMask(hud, kBlack);
  for (const Vec2i& size : {Vec2i(800, 400), Vec2i(400, 800)}) {
    game.Resize(size);
    game.RunFrames(2);
    spotlight.TransitionOut();  // Overtaken, so it must not hide the veil.
    spotlight.StartRoutine(spotlight.SetTargetAndTransitionInAsync(target, 0.1f));
    game.RunFor(1.1);
    const Bitmap shot = Service<Graphics>().Screenshot();
    const Vec2i center(target.Position());
    for (const Vec2i& way : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
      // The radius is 0.1 of the longer side, 800 in both windows, so 80 pixels: 77 is inside the
      // hole and 83 outside. Four directions show that it is round and not stretched with the
      // window.
      EXPECT_EQ(shot.At(center.x + way.x * 77, center.y + way.y * 77).r, 255);
      EXPECT_EQ(shot.At(center.x + way.x * 83, center.y + way.y * 83).r, 0);
    }
  }
  spotlight.TransitionOut();
  game.RunFor(1.1);
  // This transition is not overtaken, so it does hide the veil at its end.
  EXPECT_FALSE(game.IsActive("Veil"));
}

}  // namespace
}  // namespace vlmr
