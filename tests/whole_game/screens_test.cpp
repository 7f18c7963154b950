// Walks to every screen of the museum. scripts/screenshots names a folder in VLMR_SCREENSHOTS, and
// gets a picture of each screen in every view; otherwise one view shows that all can be reached.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/localisation/localization.h"
#include "shell/save/global_game_settings.h"
#include "tests/galleries/boogie_woogie/boogie_woogie_player.h"
#include "tests/galleries/city_grid/city_grid_player.h"
#include "tests/galleries/composition/composition_player.h"
#include "tests/galleries/red_tree/red_tree_player.h"
#include "tests/galleries/suprematism/suprematism_player.h"

namespace vlmr {
namespace {

// Null when the variable is not set, which is how the rest of the code tells a plain test run from
// one that takes pictures.
const char* PictureFolder() { return std::getenv("VLMR_SCREENSHOTS"); }

struct View {
  Vec2i size;
  std::string language;

  // Serves as folder and as test name, so it keeps to letters, digits and underscores:
  // 1024x768_fr.
  std::string Name() const { return fmt::format("{}x{}_{}", size.x, size.y, language); }
};

std::vector<View> Views() {
  if (!PictureFolder()) return {{{1024, 768}, "fr"}};
  std::vector<View> views;
  // Four sizes in two languages make eight views. Only the first size names its type, which is
  // enough for the list to take it for the others.
  for (const Vec2i& size : {Vec2i(1024, 768), {1920, 1080}, {2560, 1080}, {720, 1280}}) {
    for (const char* language : {"en", "fr"}) views.push_back({size, language});
  }
  return views;
}

class Screens : public testing::TestWithParam<View> {
 protected:
  Screens() { game.Use(PointerDevice::Touch); }

  // First lets it come to rest for that many seconds.
  void Show(std::string_view screen, double rest = 1) {
    // Time runs even when no picture is taken, so both kinds of run walk the same way.
    game.RunFor(rest);
    if (!PictureFolder()) return;
    game.Screenshot(fmt::format("{}/{}/{}.png", PictureFolder(), GetParam().Name(), screen));
  }
  // Closes the wall again, so that the caller goes on in the gallery itself.
  void ShowWall(std::string_view screen) {
    game.OpenWall();
    Show(screen, 3);
    game.CloseWall();
  }
  void ShowHatched(std::string_view screen) {
    GlobalGameSettings::Instance().ColorBlindModeEnabled.SetValue(true);
    Show(screen);
    // Set back, or the screens after this one would be hatched too.
    GlobalGameSettings::Instance().ColorBlindModeEnabled.SetValue(false);
  }

  // The language is set before the start, so that the first screen has it already. The lambda
  // captures nothing and can still call GetParam, which is static in googletest.
  MuseumDriver game{{.size = GetParam().size, .frameTime = 1.0f / 20, .beforeStart = [] {
                       Service<Localization>().SetLanguage(GetParam().language);
                     }}};
};

TEST_P(Screens, title) {
  Show("title", 4);
  // The middle of the screen: (512, 384) for 1024 by 768.
  game.Tap(Vec2(GetParam().size) / 2.0f);
  Show("title_second_room", 3);
}

TEST_P(Screens, desk) {
  game.PassTitle();
  game.HearReceptionist();
  Show("desk_question");
  game.ReachPicker();
  Show("desk_picker");
}

TEST_P(Screens, menus) {
  game.Enter(GalleryType::Suprematism);
  game.RunFor(2);
  game.OpenOptions();
  Show("menus_options");
  game.TapAndWait("ResetGalleryButton");
  Show("menus_question");
  // The reset is declined, and the popup is answered before the walk goes on to the other buttons.
  game.AnswerPopup("NoButton");
  game.TapAndWait("LanguageButton");
  Show("menus_language");
  game.TapAndWait("LanguagePanel/CloseButton");
  game.TapAndWait("InfoButton");
  Show("menus_info");
  game.TapAndWait("SubscribeButton");
  Show("menus_newsletter");
}

TEST_P(Screens, installation) {
  game.OpenOptions();
  for (int taps = 0; taps < 5; ++taps) game.Tap("OptionsPanel/Heading");
  Show("installation_options");
}

TEST_P(Screens, composition) {
  game.Enter(GalleryType::TheStyle);
  CompositionRedBlueYellow::CompositionPlayer player(game);
  Show("composition_chapter", 6);
  player.PassInterludesUntil([&] { return game.IsTutorialOpen(); });
  Show("composition_tutorial", 8);
  for (int level = 0; level < 4; ++level) player.PlayLevel();
  Show("composition_story", 8);
  // Four levels were played before the story and three more follow, so the wall is shown with
  // seven solved.
  for (int level = 4; level < 7; ++level) player.PlayLevel();
  player.ReachLevel();
  ShowWall("composition_wall");

  player.Manager().GoToLevel(15);
  player.ReachLevel();
  // Just the first move of the solution, so that the picture shows a level in progress.
  player.Play(player.Solution().front());
  Show("composition_play");
  ShowHatched("composition_hatched");
  // Solved through the manager, without the remaining moves, to get to the studio.
  player.Manager().SolvePuzzle();
  player.PassInterludesUntil([&] { return game.IsActive("StudioStage"); });
  for (int lines = 0; lines < 3; ++lines) game.TapAndWait("StudioStage/LineButton");
  Show("composition_studio");

  player.Manager().GoToLevel(player.Manager().NrOfLevels() - 1);
  player.ReachLevel();
  Show("composition_last_level");
  player.PlayLevel();
  Show("composition_ending", 8);
}

TEST_P(Screens, boogie_woogie) {
  game.Enter(GalleryType::ZeduzeDuraru);
  ZeduzeDuraru::BoogieWoogiePlayer player(game);
  Show("boogie_woogie_intro", 6);
  player.AwaitLevel();
  player.Solve();
  game.RunUntil([&] { return game.Offers("NextLevelButton"); }, 40);
  Show("boogie_woogie_story");
  player.LeaveSolvedLevel();
  game.RunUntil([&] { return game.IsTutorialOpen(); }, 20);
  Show("boogie_woogie_tutorial", 8);
  // Level 0 was solved above; 1 to 3 follow, and the wall is opened from level 4.
  for (int level = 1; level < 4; ++level) player.PlayLevel();
  player.AwaitLevel();
  ShowWall("boogie_woogie_wall");

  player.Manager().GoToLevel(18);
  player.AwaitLevel();
  // Only the first entry of the list is sent, to show the level in play.
  player.Send(player.Model().TargetsEntrances.front());
  Show("boogie_woogie_play");
  ShowHatched("boogie_woogie_hatched");

  player.Manager().GoToLevel(player.Manager().NrOfLevels() - 1);
  player.AwaitLevel();
  player.Solve();
  game.TapWhenOffered("NextLevelButton", 40);
  Show("boogie_woogie_ending", 6);
}

TEST_P(Screens, city_grid) {
  game.Enter(GalleryType::DarIrovUved);
  DarIrovUved::CityGridPlayer player(game);
  Show("city_grid_first_level", 3);
  while (!DarIrovUved::ShouldShowPoemAtEndOfLevel(player.Level())) player.PlayLevel();
  // Two letters stay behind for the picture; the second call collects them before the drive to the
  // exit.
  player.CollectLetters(/*leaving=*/2);
  Show("city_grid_play");
  player.CollectLetters();
  player.DriveToExit();
  Show("city_grid_poem", 6);
  player.WalkOn(player.Level());
  ShowWall("city_grid_wall");

  // The other camera states, each on the first level that has it, and the park.
  for (const auto& [level, screen] :
       {std::pair(7, "city_grid_follow"), std::pair(14, "city_grid_park"),
        std::pair(16, "city_grid_third_person"), std::pair(21, "city_grid_first_person")}) {
    player.Manager().GoToLevel(level);
    Show(screen, 3);
  }
  const int last = player.Manager().NrOfLevels() - 1;
  player.Manager().GoToLevel(last - 1);
  Show("city_grid_tilted", 3);
  player.Manager().GoToLevel(last);
  Show("city_grid_night", 3);
  // Completes the last level without driving through it, then walks on to the ending.
  player.Manager().LevelCompleted();
  player.WalkOn(last);
  Show("city_grid_ending", 3);
  // A narrow city has no room for every letter of a line, and says so.
  if (GetParam().size.x < GetParam().size.y) game.Log().TakeErrors();
}

TEST_P(Screens, red_tree) {
  game.Enter(GalleryType::RedTree);
  RedTree::Player player(game);
  Show("red_tree_easel", 4);
  player.Draw();
  player.AwaitVerdict();
  Show("red_tree_verdict");
  game.Tap("KeepButton");
  Show("red_tree_signature");
  game.AnswerPopup("SubmitButton");
  player.AwaitLanding();
  ShowWall("red_tree_wall");
  player.FillWall();
  Show("red_tree_auction", 3);
  game.Tap(RedTree::Player::Tag(0));
  Show("red_tree_payout", 1.7);
  player.SellAll();
  Show("red_tree_sold", 3);
  game.Tap("DoubleAuctionButton");
  game.Tap("NextAuctionButton");
  // The picture is due as soon as the total is above zero, so Show is given no rest of its own.
  game.RunUntil([&] { return player.Manager().TotalMoney() > 0; }, 5);
  Show("red_tree_results", 0);
  game.RunFor(2);
  game.OpenWall();
  game.TapAndWait("Auction1/Painting");
  game.Tap(*player.Manager().wall->IconOf(0));
  Show("red_tree_full_screen");
}

// The same tuning has to make a tree worth hanging of whatever the player draws.
TEST_P(Screens, red_tree_strokes) {
  game.Enter(GalleryType::RedTree);
  RedTree::Player player(game);
  std::vector<Vec2> loop{{0, -6}}, scribble;
  for (int i = 0; i <= 40; ++i) {
    // Starts at the bottom and turns 6.3 radians, a little over a full circle, so the loop closes.
    // Its first point is about (0, -3.5), straight above the start of the stroke at (0, -6).
    const float angle = -1.57f + 6.3f * static_cast<float>(i) / 40;
    loop.emplace_back(2.5f * std::cos(angle), 2.5f * std::sin(angle) - 1);
  }
  for (int i = 0; i < 60; ++i) {
    // The two waves have different rates, so the line does not just retrace itself, and the last
    // term drifts it to the right by up to 2.95.
    scribble.emplace_back(3 * std::sin(1.7f * i) + 0.05f * i, 2 * std::cos(2.3f * i) - 2);
  }
  const std::pair<const char*, std::vector<Vec2>> strokes[] = {
      {"line", {{-3, -6}, {2, 3}}},
      {"loop", loop},
      {"zigzag", {{-6, -5}, {-3, 2}, {0, -5}, {3, 2}, {6, -5}}},
      {"scribble", scribble},
      {"beyond", {{5, -4}, {14, 6}}}};
  for (const auto& [name, path] : strokes) {
    // The verdicts are left unanswered here, and the reset is what lets the next stroke start
    // afresh.
    player.Manager().ResetLevel();
    player.Draw(path);
    player.AwaitVerdict();
    Show(fmt::format("red_tree_{}", name));
  }
}

TEST_P(Screens, suprematism) {
  game.Enter(GalleryType::Suprematism);
  ORMSK::SuprematismPlayer player(game);
  Show("suprematism_first_level", 3);
  player.PlayLevel();
  player.Manager().GoToLevel(12);
  player.WaitForPainting();
  // One group is found first, so that the painting is pictured with the search under way.
  player.FindGroup(0);
  Show("suprematism_play");
  ShowWall("suprematism_wall");
}

// Googletest wants each name to be unique, which size and language together are.
INSTANTIATE_TEST_SUITE_P(Museum, Screens, testing::ValuesIn(Views()),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
}  // namespace vlmr
