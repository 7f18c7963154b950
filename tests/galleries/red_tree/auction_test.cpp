/*
 * Plays the auction gallery through drawing, keeping, selling and cashing in, and checks that
 * money, paintings and progress survive quits, power cuts, restarts and damaged saves. The fixture
 * tests and the long visits drive the screen through a player helper. The save tests plant a
 * career file, let the game or LoadCareer read it, and compare the values, the log and the copy
 * kept of the damaged file. Pictures lie in files of their own beside the career, so several tests
 * check both. Where a test interrupts the game, the moment of the interruption is what it is
 * about.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "engine/audio/sound_probe.h"
#include "engine/storage/json.h"
#include "galleries/red_tree/play/career_file.h"
#include "shell/save/global_game_settings.h"
#include "shell/save/save_load_keys.h"
#include "tests/galleries/red_tree/red_tree_fixture.h"
#include "tests/support/data_change.h"

namespace vlmr::RedTree {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Leaves the tax rate at the record's default and uses the game's own calculation, so that
// expected sums are taxed and rounded as the game does it.
int NetOf(int income) { return AuctionData{.IncomeBeforeTax = income}.CalculateMoneyAfterTaxes(); }

// The suffix \"0_0\" stands for the first painting kept in the first auction, and gives a name
// ending in ArtAuctionGalleryImage_0_0.png.
std::string PictureFile(const std::string& suffix) {
  return *GameManager::GetSavePath(GalleryType::RedTree, true, true) + "/ArtAuctionGalleryImage_" +
         suffix + ".png";
}

// What the damaged file was, as it is kept beside it; empty without a copy.
std::string CopyKeptOf(const std::string& file) {
  // The planted files are never empty, so an empty result cannot pass for a faithful copy.
  return PathExists(file + ".damaged") ? ReadFile(file + ".damaged") : "";
}

TEST(RedTreeVisit, FromTheDeskThroughTwoAuctionsAndBackToTheFirstWall) {
  MuseumDriver game({.frameTime = 0.05f});
  game.Use(PointerDevice::Touch);
  game.WalkTo(GalleryType::RedTree);
  Player player(game);
  RedTreeManager& manager = Player::Manager();
  EXPECT_EQ(PlayingCount("event:/Ambience/RedTree"), 1);

  player.Draw();
  player.AwaitVerdict();
  // The very first drawing can only be kept; the redo button is tried on the second.
  EXPECT_FALSE(game.IsActive("RedoButton"));
  game.Tap("KeepButton");
  EXPECT_EQ(game.PopupMessage(), "What's your artist name?");
  game.AnswerPopup("SubmitButton");
  player.AwaitLanding();

  const std::string word = manager.CurrentAssignment();
  player.Draw();
  player.AwaitVerdict();
  game.TapAndWait("RedoButton");
  // A redo gives the same word again and keeps nothing, so the count stays at the one painting
  // kept before.
  EXPECT_EQ(manager.CurrentAssignment(), word);
  EXPECT_EQ(Player::Kept(), 1);
  player.FillWall();
  // A copy and not a reference, as it is compared with the enlarged picture after another auction
  // has been on the wall.
  const Bitmap firstPicture =
      manager.wall->IconOf(0)->PaintingSprite->GetSprite().texture->Pixels();
  EXPECT_EQ(firstPicture.Size(), Vec2i(1600, 1200));

  EXPECT_FALSE(game.IsActive("HideMenuButton"));
  EXPECT_TRUE(game.IsActive("TapButtonPrompt"));
  const int first = player.SellAll();
  EXPECT_FALSE(game.IsActive("TapButtonPrompt"));
  // Each multiplier counts once: the second tap on the double button adds nothing, so the income
  // becomes 2 x 3 = 6 times the first sale, not 12.
  for (const char* button : {"DoubleAuctionButton", "TripleAuctionButton", "DoubleAuctionButton"}) {
    game.Tap(button);
  }
  player.CashIn();
  EXPECT_EQ(manager.TotalMoney(), NetOf(6 * first));

  player.FillWall();
  EXPECT_FALSE(game.IsActive("TapButtonPrompt"));
  const int second = player.SellAll();
  game.Tap("TripleAuctionButton");
  player.CashIn();
  // Each auction is taxed on its own and the net amounts are added, which can round differently
  // from a tax on the joint income.
  EXPECT_EQ(manager.wall->financialDataSold->totalMoney.value->GetText(),
            std::to_string(NetOf(6 * first) + NetOf(3 * second)));

  game.OpenWall();
  game.TapAndWait("Auction1/Painting");
  EXPECT_EQ(manager.wall->State(), GalleryState::Gallery);
  game.Tap(*manager.wall->IconOf(0));
  game.RunFor(0.5);
  const Image& enlarged = *game.Object("FullScreenPaintingUI/Picture").Get<Image>();
  EXPECT_TRUE(enlarged.GetSprite().texture->Pixels() == firstPicture);
  game.TapAndWait("FullScreenPaintingUI/CloseButton");
  game.TapAndWait("Auction1/Painting");
  EXPECT_EQ(game.PopupMessage(), "Already at this gallery");
  game.AnswerPopup();

  game.TapAndWait("Auction3/Painting");
  game.OpenWall();
  game.CloseWall();
  player.PaintAndKeep();
  // The names on the wall count from one and the indexes from zero, so Auction3 has index 2. The
  // single painting kept belongs to this auction alone.
  EXPECT_EQ(manager.GetCurrentAuctionData().Index, 2);
  EXPECT_EQ(Player::Kept(), 1);
}

TEST_F(RedTreeTest, QuittingWhilePaintingLosesNoPictureAndCountsNoneWithoutOne) {
  const std::string word = Manager().CurrentAssignment();
  player.Draw();
  Relaunch();
  // The drawing is gone after the relaunch, but the word must stay, or quitting would be a way to
  // pick another one.
  EXPECT_EQ(Manager().CurrentAssignment(), word);

  player.Draw();
  player.AwaitVerdict();
  game.Tap("KeepButton");
  Relaunch();  // While the name is asked for.
  EXPECT_EQ(Player::Kept(), 0);

  for (int kept = 1; kept <= 3; ++kept) {
    // With a name already set, the keep button leads straight to the snapshot instead of the
    // question for a name.
    MuseumDriver::Manager().yourName = "Ada";
    player.Draw();
    player.AwaitVerdict();
    game.Tap("KeepButton");
    game.RunUntil([&] { return game.IsActive("Snapshot"); }, 1);
    // A quit while the picture is still being compressed, or a power cut later in the flight.
    if (kept == 2) game.RunFor(0.8);
    // Rounds 1 and 3 quit as soon as the snapshot shows, so quitting has to finish the picture.
    // Round 2 breaks off without that chance, 0.8 seconds later, when the file must already be
    // written.
    kept == 2 ? game.Abandon() : game.Quit();
    game.Launch();
    Enter();
    EXPECT_EQ(Player::Kept(), kept);
    EXPECT_EQ(PicturesOnWall(), kept);
  }
  // The first auction takes three paintings, so the third one kept turns the wall from filling to
  // auctioning.
  EXPECT_EQ(Wall().State(), GalleryState::Auctioning);
}

TEST_F(RedTreeTest, APowerCutOrARestartBeforeThePictureIsWrittenLeavesNoTraceOfIt) {
  for (const bool restart : {false, true}) {
    MuseumDriver::Manager().yourName = "Ada";
    player.Draw();
    player.AwaitVerdict();
    game.Tap("KeepButton");
    game.RunUntil([&] { return game.IsActive("Snapshot"); }, 1);
    // Without a restart the game breaks off the moment the snapshot shows. With one, it runs on
    // for two seconds and quits in good order, so that a picture still under way would have time
    // to turn up on the wall or on disk.
    if (restart) {
      MuseumDriver::Manager().RestartActiveGallery();
      game.RunFor(2);
      game.Quit();
    } else {
      game.Abandon();
    }
    game.Launch();
    Enter();
    EXPECT_EQ(Player::Kept(), 0);
    EXPECT_FALSE(std::filesystem::exists(PictureFile("0_0")));
  }
}

TEST_F(RedTreeTest, ResettingProgressDeletesThePicturesAndForgetsTheArtist) {
  player.PaintAndKeep();
  ASSERT_TRUE(std::filesystem::exists(PictureFile("0_0")));
  // Relaunching afterwards shows that the reset reached the save and not just the running game.
  Manager().ResetProgress();
  Relaunch();
  EXPECT_FALSE(std::filesystem::exists(PictureFile("0_0")));
  EXPECT_EQ(MuseumDriver::Manager().yourName, "");
}

TEST_F(RedTreeTest, QuittingDuringASaleOrItsResultsPaysOnceOrNotAtAll) {
  SkipToSale();
  game.RunFor(1);
  game.Tap(Player::Tag(0));
  game.RunFor(2);
  // Makes sure that something was sold before the relaunch; otherwise the zero expected after it
  // would prove nothing.
  ASSERT_GT(Manager().GetCurrentAuctionData().IncomeBeforeTax, 0);
  Relaunch();
  EXPECT_EQ(Manager().GetCurrentAuctionData().IncomeBeforeTax, 0);

  player.SellAll();
  game.TapAndWait("NextAuctionButton");
  Relaunch();
  // The results were on screen but the money had not reached the bank, so the sale has to be
  // played again from the start.
  EXPECT_EQ(Manager().TotalMoney(), 0);

  const int income = player.SellAll();
  game.Tap("NextAuctionButton");
  // Stops at the first moment the bank holds money. Going back to auction 0 from there must
  // neither undo the payment nor lead to a second one: after the relaunch the bank holds the net
  // income exactly once, and auction 1 is open.
  game.RunUntil([] { return Manager().TotalMoney() > 0; }, 10);
  Manager().GoToAuction(0, /*force=*/true);
  EXPECT_EQ(Wall().State(), GalleryState::Sold);
  Relaunch();
  EXPECT_EQ(Manager().TotalMoney(), NetOf(income));
  EXPECT_EQ(Manager().CurrentAuctionIndex(), 1);
  EXPECT_EQ(Wall().State(), GalleryState::Filling);
}

TEST_F(RedTreeTest, ARestartEndsTheResultsWithoutPayingOrMovingOn) {
  SkipToSale();
  player.SellAll();
  game.TapAndWait("NextAuctionButton");
  MuseumDriver::Manager().RestartActiveGallery();
  // Ten seconds are time enough for results left running to show their tax stage, pay out or
  // unlock the next auction.
  game.RunFor(10);
  EXPECT_FALSE(game.IsActive("FinancialDataTaxStage"));
  EXPECT_EQ(Manager().TotalMoney(), 0);
  EXPECT_EQ(Manager().GetUnlockedLevelIndex(), 0);
  EXPECT_TRUE(game.CanTap("DrawingArea"));
}

TEST_F(RedTreeTest, TheBankStopsAtTheLargestIntAndALongWallScrollsToEachPrice) {
  // One below the limit, so a net income of 1 just reaches INT_MAX and anything larger would
  // overflow a plain addition. The bank is expected to stop at INT_MAX instead of turning
  // negative.
  Manager().SetTotalMoney(INT_MAX - 1);
  Manager().GoToAuction(5);
  SkipToSale();
  game.RunFor(1);
  EXPECT_TRUE(Wall().swipeTutorial->IsPlaying());
  // A short touch on the wall's advice is enough to end the swipe tutorial, which would otherwise
  // still be playing during the sale.
  game.Hold(game.ScreenPoint("Advice"), 0.1);
  EXPECT_FALSE(Wall().swipeTutorial->IsPlaying());
  player.SellAll();
  player.CashIn();
  EXPECT_EQ(Manager().TotalMoney(), INT_MAX);
  game.OpenWall();
  // Index 5 is Auction6 on the wall, so the sale has opened Auction7, which must be within reach
  // without a swipe.
  EXPECT_TRUE(game.CanTap("Auction7/Painting"));
}

TEST_F(RedTreeTest, ASaveBeforeTheLoadHasFinishedWritesNothing) {
  Manager().SetTotalMoney(77);
  MuseumDriver::Manager().Save(false);
  MuseumDriver::Manager().LoadMiniGame(GalleryType::RedTree);
  game.RunFrames();
  // The save below has to fall into the loading phase. Were loading already over, 77 would be
  // written back quite properly and the test would show nothing.
  ASSERT_TRUE(Manager().IsStillLoading());
  Manager().Save();
  Relaunch();
  EXPECT_EQ(Manager().TotalMoney(), 77);
}

TEST_F(RedTreeTest, ADamagedSaveKeepsItsMoneyAndAnUnreadablePictureIsMissing) {
  player.PaintAndKeep();
  // The record of the painting stays intact while its file turns unreadable, so the painting still
  // counts as kept but no picture hangs.
  std::ofstream(PictureFile("0_0")) << "not a picture";
  CareerFile().Save(SaveLoadKeys::ArtAuction::Currency, 500);
  CareerFile().Save(SaveLoadKeys::ArtAuction::UnlockedAuctionIndex, INT_MAX);
  Enter();
  EXPECT_EQ(Manager().TotalMoney(), 500);
  EXPECT_EQ(Player::Kept(), 1);
  EXPECT_EQ(PicturesOnWall(), 0);
  // Takes the reports of the first load out of the log, so that the check below sees those of the
  // second load alone.
  game.Log().TakeErrors();

  // The mark of a new game, beside the money and the painting kept, is damage too.
  CareerFile().Save(SaveLoadKeys::ArtAuction::UnlockedAuctionIndex, -1);
  Enter();
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(HasSubstr("ArtAuctionUnlockedAuctionIndex: -1, the mark of a new game")));
  EXPECT_EQ(Manager().TotalMoney(), 500);
  EXPECT_EQ(Player::Kept(), 1);
}

// A record as play writes it, with one field given as text, or taken out when the text is empty.
std::string Record(AuctionData record, std::string_view field = {}, std::string_view text = {}) {
  Json json = ToJson(record);
  // The text is parsed as JSON, so a 5 becomes a number, while a 1 inside its own quotes becomes a
  // string, which is the wrong type for a count.
  if (!text.empty()) json.Set(field, Json::Parse(text));
  if (!field.empty() && text.empty()) json.Remove(field);
  return json.Dump();
}

// A save that has reached auction 1, with one value that the gallery cannot use: that value alone
// is lost, and the file as it was is kept beside the new one.
TEST(RedTreeSave, ABadValueCostsItselfAloneAndTheFileIsKeptAsItWas) {
  // One damaged key and what must be read afterwards. The defaults are the values of the undamaged
  // save, so a case spells out just what its damage changes; completed, tax and income belong to
  // the sold first auction.
  struct Case {
    const char* key;
    std::string value;  // Empty for a key that is missing.
    int money = 500, completed = 3;
    float tax = 0.21f;
    int income = 300;
    std::string told = {};  // What the report says besides the key.
  };
  const AuctionData sold{
      .Index = 0, .PaintingsCompleted = 3, .TotalNrOfPaintings = 3, .IncomeBeforeTax = 300};
  const AuctionData open{.Index = 1, .PaintingsCompleted = 1, .TotalNrOfPaintings = 3};
  // Builds the array of two records that a save at auction 1 holds; without a second text the open
  // auction is put in unharmed.
  const auto records = [&](std::string first, std::string second = {}) {
    return "[" + first + "," + (second.empty() ? Record(open) : second) + "]";
  };
  // Lost values are rebuilt from the rest of the save where it allows that. A currency of -5
  // becomes the net of the 300 earned, and 9 paintings completed out of 3 become 3. A lost income
  // cannot be rebuilt and becomes 0, yet the bank keeps its 500.
  const Case cases[] = {
      {"UnlockedAuctionIndex", R"("1")"},
      {"UnlockedAuctionIndex", "[1]"},
      {"UnlockedAuctionIndex", "-2"},
      {"UnlockedAuctionIndex", ""},
      // The mark of a new game beside money and a sold auction.
      {"UnlockedAuctionIndex", "-1", 500, 3, 0.21f, 300,
       "ArtAuctionUnlockedAuctionIndex: -1, the mark of a new game, lies beside "
       "ArtAuctionCurrency, 500, which play writes only once a game has begun; replaced by 1"},
      // Nothing but a sale fills the bank.
      {"Currency", R"("500")", NetOf(300)},
      {"Currency", "", NetOf(300), 3, 0.21f, 300,
       fmt::format("replaced by {}, what the sold auctions brought", NetOf(300))},
      {"Currency", "-5", NetOf(300)},
      {"PictionaryTerms", "5"},
      {"PictionaryTerms", ""},
      {"AuctionData", records(Record(sold), Record(open, "PaintingsCompleted", R"("1")"))},
      {"AuctionData", records(Record(sold, "taxPercentage", "3")), 500, 3, 0.21f},
      {"AuctionData", records(Record(sold, "PictionaryTermsLeft", "5"))},
      {"AuctionData", records(Record(sold, "PaintingsCompleted", "9")), 500, 3},
      // A field that play always writes; only a complete auction is sold.
      {"AuctionData", records(Record(sold, "PaintingsCompleted")), 500, 3, 0.21f, 300,
       "ArtAuctionAuctionData[0].PaintingsCompleted: missing, though a save always writes it; "
       "replaced by 3"},
      {"AuctionData", records(Record(sold, "taxPercentage")), 500, 3, 0.21f},
      {"AuctionData", records(Record(sold, "IncomeBeforeTax")), 500, 3, 0.21f, 0},
      {"AuctionData", "", 500, 3, 0.21f, 0, "replaced by fresh records"},
      {"GameSeed", "", 500, 3, 0.21f, 300, "replaced by a new seed"},
  };
  for (const Case& bad : cases) {
    std::map<std::string, std::string> values = {{"UnlockedAuctionIndex", "1"},
                                                 {"GameSeed", "42"},
                                                 {"Currency", "500"},
                                                 {"PictionaryTerms", R"(["Moon"])"},
                                                 {"AuctionData", records(Record(sold))}};
    // Starts from a sound save and replaces a single entry; the empty value that marks a missing
    // key is then taken out, as it would not be valid JSON.
    values[bad.key] = bad.value;
    if (bad.value.empty()) values.erase(bad.key);
    std::string planted;
    for (const auto& [name, value] : values)
      planted += fmt::format(",\"ArtAuction{}\":{}", name, value);
    // Every entry was written with a comma in front, so the first character is dropped before the
    // braces go round.
    planted = "{" + planted.substr(1) + "}";
    SCOPED_TRACE(planted);

    MuseumDriver game;
    const std::string file = *GameManager::GetSavePath(GalleryType::RedTree, false, true);
    ASSERT_TRUE(ReplaceFile(file, planted));
    game.Enter(GalleryType::RedTree);
    game.RunFor(1);
    // Exactly one report is allowed, and it must name the file, the key and the copy. A case
    // without a told text adds no demand, since every string contains the empty one.
    EXPECT_THAT(game.Log().TakeErrors(),
                ElementsAre(AllOf(HasSubstr(file + ": ArtAuction" + bad.key), HasSubstr(bad.told),
                                  HasSubstr("kept as " + file + ".damaged"))));
    EXPECT_EQ(CopyKeptOf(file), planted);
    EXPECT_EQ(Player::Manager().TotalMoney(), bad.money);

    game.Relaunch();  // The repair was written back: the damage is told once.
    game.Enter(GalleryType::RedTree);
    game.RunFor(1);
    EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
    // A second copy would mean that the repaired file was taken for damaged again.
    EXPECT_FALSE(PathExists(file + ".damaged2"));
    EXPECT_EQ(Player::Manager().TotalMoney(), bad.money);

    MuseumDriver::Manager().Save(true);
    const Json saved = Json::Parse(ReadFile(file));
    EXPECT_EQ(FromJson<int>(*saved.Find(SaveLoadKeys::ArtAuction::UnlockedAuctionIndex)), 1);
    // A lost seed is replaced by a new one that the test cannot foresee, so that case is left out.
    if (std::string_view(bad.key) != "GameSeed") {
      EXPECT_EQ(FromJson<int>(*saved.Find(SaveLoadKeys::ArtAuction::GameSeed)), 42);
    }
    const auto kept =
        FromJson<std::vector<AuctionData>>(*saved.Find(SaveLoadKeys::ArtAuction::AuctionData));
    // Has to stop the case here, as the lines below index both records.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].PaintingsCompleted, bad.completed);
    EXPECT_EQ(kept[0].taxPercentage, bad.tax);
    EXPECT_EQ(kept[0].IncomeBeforeTax, bad.income);
    EXPECT_EQ(kept[1].Index, 1);
    // Checked again after the later save, which must leave the copy as it was.
    EXPECT_EQ(CopyKeptOf(file), planted);
  }
}

// Careers as play writes them once a painting was made, and the same with the unlocked auction
// turned into -1 by one byte or lost: never a new game, one report, and the auction mended as the
// records show it. And a file as a new game leaves it is read without a word.
TEST(RedTreeSave, TheMarkOfANewGameIsNeverBelievedBesideWhatPlayWritesAfter) {
  GameDriver game;
  const TreeGameData levels{.levelData = {{.PaintingCount = 2}, {.PaintingCount = 3}}};
  // A fixed seed, so that a failing round comes up again in the next run with the same standard
  // library.
  std::mt19937 random(30);
  const auto draw = [&](int least, int most) {
    return std::uniform_int_distribution(least, most)(random);
  };
  const auto plant = [&](const Career& career, std::optional<int> unlocked) {
    SaveLibrary& file = CareerFile();
    file.Save(SaveLoadKeys::ArtAuction::UnlockedAuctionIndex, unlocked.value_or(0));
    file.Save(SaveLoadKeys::ArtAuction::GameSeed, career.gameSeed);
    file.Save(SaveLoadKeys::ArtAuction::Currency, career.totalMoney);
    file.Save(SaveLoadKeys::ArtAuction::PictionaryTerms, std::vector<std::string>{"Moon"});
    file.Save(SaveLoadKeys::ArtAuction::AuctionData, career.auctionData);
    file.Commit();
    // Asks whether a value is present, not whether it is zero: 0 and -1 both end here. Just the
    // empty optional goes on, to have the key, saved as 0 for the moment, cut out of the committed
    // file.
    if (unlocked) return;
    const std::string path = *GameManager::GetSavePath(GalleryType::RedTree, false, true);
    Json json = Json::Parse(ReadFile(path));
    json.Remove(SaveLoadKeys::ArtAuction::UnlockedAuctionIndex);
    ASSERT_TRUE(ReplaceFile(path, json.Dump()));
  };
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    // Every auction before the one reached was sold; in that one, something has been painted.
    Career played{.gameSeed = draw(0, 59)};
    played.Unlock(draw(0, 4), levels);
    for (AuctionData& auction : played.auctionData) {
      const bool sold = auction.Index < played.unlockedAuctionIndex;
      // At least one painting in the open auction. If auction 0 is the one reached, there is no
      // sale and no money, and this painting is the only sign that the career is not a new game.
      auction.PaintingsCompleted =
          sold ? auction.TotalNrOfPaintings : draw(1, auction.TotalNrOfPaintings);
      auction.IncomeBeforeTax = sold ? draw(1, 100) : 0;
    }
    // The bank has to agree with the sales, so that the unlocked index is the one thing wrong in
    // the file and one report is expected.
    played.totalMoney = played.EarnedBySales();
    // The two kinds of damage: the index turned into -1, and the key gone altogether.
    for (const std::optional<int> unlocked : {std::optional(-1), std::optional<int>()}) {
      plant(played, unlocked);
      const std::optional<Career> read = LoadCareer(levels);
      ASSERT_TRUE(read) << "never a new game";
      EXPECT_THAT(game.Log().TakeErrors(),
                  ElementsAre(HasSubstr("ArtAuctionUnlockedAuctionIndex: ")));
      EXPECT_EQ(read->unlockedAuctionIndex, played.unlockedAuctionIndex);
      EXPECT_EQ(read->auctionData, played.auctionData);
      EXPECT_EQ(read->totalMoney, played.totalMoney);
      CareerFile().Commit();
    }

    Career fresh{.gameSeed = played.gameSeed};
    fresh.Unlock(0, levels);
    // With nothing painted, sold or earned, both -1 and 0 are proper values for the index, so
    // neither may be reported.
    plant(fresh, draw(-1, 0));
    LoadCareer(levels);
    EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  }
}

TEST_F(RedTreeTest, ATypedNameShowsLiterallyAlsoAfterAReload) {
  player.Draw();
  player.AwaitVerdict();
  game.TapAndWait("KeepButton");
  game.Type("<size=900%>Jo</b>");
  game.AnswerPopup("SubmitButton");
  // The tags must show as typed, including the closing one that has no opening partner. Checking
  // again after the relaunch covers the way through the save file as well.
  EXPECT_THAT(Caption(0), EndsWith("\nby <size=900%>Jo</b>"));
  Relaunch();
  EXPECT_THAT(Caption(0), EndsWith("\nby <size=900%>Jo</b>"));
}

TEST_F(RedTreeTest, WithSavingOffAVisitorsPaintingsStayInMemory) {
  MuseumDriver::Manager().yourName = "Owner";
  player.PaintAndKeep();
  // The time of the owner's file is noted before saving goes off; a visitor's picture written over
  // it would change it.
  const auto written = std::filesystem::last_write_time(PictureFile("0_0"));

  GlobalGameSettings::Instance().EnableSave = false;
  MuseumDriver::Manager().RestartActiveGallery();
  MuseumDriver::Manager().yourName = "Visitor";
  player.PaintAndKeep();
  // Leaving the auction and coming back makes the wall hang its pictures again, so the visitor's
  // painting has to come from memory, not from the owner's file of the same name.
  Manager().GoToAuction(1);
  game.RunFrames(2);
  Manager().GoToAuction(0);
  game.RunFor(0.5);
  EXPECT_EQ(PicturesOnWall(), 1);
  EXPECT_THAT(Caption(0), EndsWith("Visitor"));

  Relaunch();
  EXPECT_THAT(Caption(0), EndsWith("Owner"));
  EXPECT_TRUE(std::filesystem::last_write_time(PictureFile("0_0")) == written);
}

// The first auction asks for the most paintings that the level table takes. Each is painted and
// kept; after a relaunch the save is read back as it was, and the way in hangs the whole wall in
// one frame, as the wall hangs a handful of pictures a frame: with one more, the way into the full
// wall takes over its budget (docs/adding_content.md). Then every painting is sold.
TEST(RedTreeBounds, AnAuctionOfTheMostPaintingsIsPaintedHungAtOnceAndSold) {
  // Declared before the driver and so destroyed after it; the changed level table stays in place
  // for the whole game, the relaunch included.
  const DataFileStandIn standIn =
      DataChange{
          "LevelData/treedata.json", R"("Category": "Shapes", "PaintingCount": 3)",
          fmt::format(R"("Category": "Shapes", "PaintingCount": {})", kMostPaintingsInAuction)}
          .StandIn();
  MuseumDriver game({.frameTime = 0.05f});
  game.Enter(GalleryType::RedTree);
  game.RunFor(1);
  Player player(game);
  player.FillWall();
  EXPECT_EQ(Player::Kept(), kMostPaintingsInAuction);

  game.Relaunch();
  game.Enter(GalleryType::RedTree);
  // Counts the icons whose cover is off, which are those with their picture hung; the walk ends at
  // the first index without an icon.
  const auto hanging = [] {
    int count = 0;
    for (int i = 0; const PaintingLocalData* icon = Player::Manager().wall->IconOf(i); ++i) {
      count += !icon->Cover->IsActiveSelf();
    }
    return count;
  };
  std::set<int> counts;
  // Notes the count before each frame until the wall is full, for at most 20 frames. A wall hung
  // in two goes would add a number between none and all to the set, and one already full at the
  // start would leave the set empty; either fails the check below.
  for (int frame = 0; frame < 20 && hanging() < kMostPaintingsInAuction; ++frame) {
    counts.insert(hanging());
    game.RunFrames(1);
  }
  EXPECT_EQ(hanging(), kMostPaintingsInAuction);
  EXPECT_THAT(counts, ElementsAre(0));  // From none to all in one frame.
  EXPECT_EQ(Player::Manager().GetCurrentAuctionData().TotalNrOfPaintings, kMostPaintingsInAuction);
  EXPECT_GT(player.SellAll(), 0);
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace vlmr::RedTree
