/*
 * Plays one step in whichever gallery is active. PlayLevel picks the routine by gallery type, and
 * most routines first wait until there is something to play, clearing tutorials, poems and
 * finished levels out of the way. Three of the galleries, once at their ending, are sent back to a
 * level through the wall. Some predicates given to the waits tap as well as ask, so the order of
 * their checks matters. PlayedHome builds on this to produce the files of a player with some
 * progress.
 */
#include "tests/whole_game/players.h"

#include <gmock/gmock.h>

#include "tests/galleries/boogie_woogie/boogie_woogie_player.h"
#include "tests/galleries/city_grid/city_grid_player.h"
#include "tests/galleries/composition/composition_player.h"
#include "tests/galleries/red_tree/red_tree_player.h"
#include "tests/galleries/suprematism/suprematism_player.h"

namespace vlmr {
namespace {

constexpr double kPatience = 30;

bool IsWallOpen(MuseumDriver& game) {
  return game.Find<GalleryMenuUI>().State() == GalleryMenuState::Open;
}

// Where a gallery's ending leads.
void ReplayFromWall(MuseumDriver& game) {
  if (!IsWallOpen(game)) game.OpenWall();
  game.RunFor(3);
  // Goes down from the newest unlocked level, since the wall may not offer its icon: from index 2
  // it tries LevelIcon2, LevelIcon1 and LevelIcon0.
  for (int level = game.Manager().ActiveMiniGame()->GetUnlockedLevelIndex(); level >= 0; --level) {
    const std::string icon = fmt::format("LevelIcon{}", level);
    if (!game.Offers(icon)) continue;
    game.Tap(icon);
    return game.RunFor(2);
  }
  throw std::runtime_error("The wall offers no level");
}

void PlayComposition(MuseumDriver& game) {
  using Player = CompositionRedBlueYellow::CompositionPlayer;
  Player player(game);
  const auto isPlaying = [] { return Player::Manager().CurrentPhase() == Player::Phase::Playing; };
  game.RunFor(1);
  player.PassInterludesUntil([&] {
    game.DismissTutorial();
    return isPlaying() || IsWallOpen(game);
  });
  if (IsWallOpen(game)) ReplayFromWall(game);
  player.ReachLevel();
  if (game.Offers("PuzzleHud/RestartButton")) game.TapAndWait("PuzzleHud/RestartButton");
  player.PlayLevel();
  EXPECT_FALSE(isPlaying());
}

void PlayBoogieWoogie(MuseumDriver& game) {
  using ZeduzeDuraru::LevelState;
  ZeduzeDuraru::BoogieWoogiePlayer player(game);
  const auto isIn = [&](LevelState state) { return player.Manager().State() == state; };
  const auto isReady = [&] {
    game.DismissTutorial();
    for (const char* path : {"NextLevelButton", "Intro"}) {
      if (game.Offers(path)) game.Tap(path);
    }
    // A solved puzzle can still be in the Playing state, with nothing left in it to play.
    if (!isIn(LevelState::Playing) || player.Manager().CheckIfPuzzleSolved()) return false;
    if (game.Offers("RestartButton")) game.TapAndWait("RestartButton");
    return true;
  };
  game.RunUntil([&] { return isReady() || isIn(LevelState::Completed); }, kPatience);
  if (isIn(LevelState::Completed)) ReplayFromWall(game);
  player.PlayLevel();
}

void PlayCityGrid(MuseumDriver& game) {
  DarIrovUved::CityGridPlayer player(game);
  const auto isReady = [&] {
    if (game.Offers("Poem/ContinueButton")) game.TapAndWait("Poem/ContinueButton");
    game.DismissTutorial();
    // A block that stands on the exit has finished its level, so such a level is not taken for one
    // to play.
    return DarIrovUved::Progression().PlayerInputEnabled && !player.Block().IsMoving() &&
           player.Block().CurrentCellIndex() != player.Grid().GetExit();
  };
  game.RunUntil([&] { return isReady() || game.IsActive("EndingCard"); }, kPatience);
  if (game.IsActive("EndingCard")) ReplayFromWall(game);
  // A level picked from the wall has to become ready as well.
  game.RunUntil(isReady, kPatience);
  player.PlayLevel();
}

// Bids for whatever has not been sold yet.
void FinishAuction(MuseumDriver& game) {
  RedTree::Player player(game);
  for (int i = 0; i < player.Kept(); ++i) {
    const RedTree::SellPainting& tag = player.Tag(i);
    // Only a tag that gambles needs a tap, and it is scrolled to first; the others are just waited
    // for.
    if (tag.IsGambling()) {
      player.Manager().wall->ScrollTo(tag.Object());
      game.RunFor(1.5);
      game.Tap(tag);
    }
    game.RunUntil([&] { return tag.IsSold(); }, kPatience);
  }
  game.RunFor(1);
  if (game.Offers("NextAuctionButton")) game.Tap("NextAuctionButton");
  game.RunUntil([&] { return !game.IsActive("GalleryWall"); }, kPatience);
}

void PlayRedTree(MuseumDriver& game) {
  using RedTree::GameState;
  RedTree::Player player(game);
  RedTree::RedTreeManager& manager = player.Manager();
  game.RunFrames(2);
  player.AwaitLanding();
  game.RunFor(1);
  if (manager.GetState() == GameState::Gallery) {
    game.Object("AuctionSelectionMenu/List").Get<ScrollView>()->SetNormalizedPosition(1);
    // Indices start at 0 and these names at 1: unlocked index 0 is Auction1.
    game.TapAndWait(fmt::format("Auction{}", manager.GetUnlockedLevelIndex() + 1));
    game.RunFor(1);
  }
  if (manager.GetState() == GameState::Selling) FinishAuction(game);
  // Asked afresh, since picking or finishing an auction above can move the game on.
  const GameState state = manager.GetState();
  const bool growing = state == GameState::TreeGrowing || state == GameState::Judging;
  // A tree that is growing, being judged or on offer needs no new stroke.
  if (!growing && !manager.easel->OffersChoice()) player.Draw();
  player.AwaitVerdict();
  const int kept = player.Kept();
  player.Keep();
  EXPECT_EQ(player.Kept(), kept + 1);
}

}  // namespace

void CloseEverything(MuseumDriver& game) {
  constexpr int kMostTaps = 40;
  const auto isOffered = [&](const char* path) { return game.Offers(path); };
  // Each tap starts the search again from the front, since closing one thing can uncover another.
  // After 40 taps it gives up without failing.
  for (int taps = 0; taps < kMostTaps; ++taps) {
    const auto* way = std::ranges::find_if(kWaysOut, isOffered);
    if (way == std::end(kWaysOut)) return;
    game.Tap(*way);
    game.RunFor(0.7);
  }
}

void PlayLevel(MuseumDriver& game) {
  const IGame* gallery = game.Manager().ActiveMiniGame();
  // Without an active gallery nothing is played, and nothing fails.
  if (!gallery) return;
  switch (gallery->GetGalleryType()) {
    case GalleryType::TheStyle: return PlayComposition(game);
    case GalleryType::ZeduzeDuraru: return PlayBoogieWoogie(game);
    case GalleryType::DarIrovUved: return PlayCityGrid(game);
    case GalleryType::RedTree: return PlayRedTree(game);
    default: return ORMSK::SuprematismPlayer(game).PlayLevel();
  }
}

Files PlayedHome(std::span<const GalleryType> galleries) {
  SoakDriver game;
  game.SetFrameTime(0.1f);
  game.PassTitle();
  game.ReachPicker();
  for (const GalleryType gallery : galleries) {
    game.Manager().Save(false);
    game.GoTo(gallery);
    PlayLevel(game);
    PlayLevel(game);
  }
  game.Quit();
  // The home must come from a run without faults, or a test that goes on from it could blame them
  // on its own changes.
  EXPECT_THAT(game.TakeFaults(), testing::IsEmpty());
  return ReadFiles(game.Home());
}

}  // namespace vlmr
