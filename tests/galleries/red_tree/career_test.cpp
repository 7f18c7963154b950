#include "galleries/red_tree/rules/career.h"

#include <gmock/gmock.h>

#include <climits>
#include <limits>

#include "engine/localisation/localization.h"
#include "galleries/red_tree/play/tree_level_data_controller.h"
#include "galleries/red_tree/rules/jury.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "tests/support/game_driver.h"

namespace vlmr::RedTree {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The counts differ so that a test can tell which entry was used: auction 0 has 2 paintings, and
// auction 1, the last entry, has 3.
const TreeGameData kLevels{.levelData = {{.PaintingCount = 2}, {.PaintingCount = 3}}};

TEST(Money, IsDeductedInSinglePrecisionAndStopsAtTheLargestInt) {
  // Deductions of 0.21, 0.05 and 0.1 leave 64 percent, which is exactly 96, 160 and 640 for the
  // last three incomes. The expected numbers are one higher, because in single precision a sliver
  // is left above the whole number and counts as a full unit. Rounding to the nearest would break
  // these rows.
  for (const auto& [income, net] :
       {std::pair(0, 0), {100, 64}, {150, 97}, {250, 161}, {1000, 641}}) {
    EXPECT_EQ(AuctionData{.IncomeBeforeTax = income}.CalculateMoneyAfterTaxes(), net);
  }
  // In single precision 150 times 0.21 comes out just below 31.5. Only the rounding to seven
  // digits first makes it 31.50000, which then goes up to 32; rounding straight to a whole number
  // would give 31.
  EXPECT_EQ(WholeNumberText(AuctionData{.IncomeBeforeTax = 150}.GetTaxes()), "32");
  // A plain sum or product here would overflow a signed int, which is undefined behaviour in C++;
  // the helpers stop at the largest int instead.
  EXPECT_EQ(AddMoney(INT_MAX - 1, 5), INT_MAX);
  EXPECT_EQ(MultiplyMoney(INT_MAX / 2, 3), INT_MAX);
}

// Seven significant digits first, then no decimals; both times a half goes away from zero.
TEST(Money, IsShownToSevenDigitsWithHalvesAwayFromZero) {
  const float taxesOfABigSale = AuctionData{.IncomeBeforeTax = 4761936}.GetTaxes();
  // The first row below needs an exact half, so the tax itself is pinned first. Floats near a
  // million lie 0.0625 apart, so 1000006.5 can be held exactly.
  ASSERT_EQ(taxesOfABigSale, 1000006.5f);
  // Rounding halves to even would give 1000006, 2000000 and 2 where 1000007, 2000001 and 3 are
  // expected. 12345678 has eight digits, so its last becomes 0, and 1e10 is written out without an
  // exponent. The literal 2.4999999f is already 2.5 as a float and goes to 3, while 2.49999f
  // differs within seven digits and stays 2. A negative number that rounds to nothing shows no
  // minus sign.
  for (const auto& [value, text] : {std::pair(taxesOfABigSale, "1000007"),
                                    {-1000006.5f, "-1000007"},
                                    {2000000.5f, "2000001"},
                                    {1234567.5f, "1234568"},
                                    {12345678.0f, "12345680"},
                                    {1e10f, "10000000000"},
                                    {2.5f, "3"},
                                    {-2.5f, "-3"},
                                    {0.5f, "1"},
                                    {2.4999999f, "3"},
                                    {2.49999f, "2"},
                                    {0.49f, "0"},
                                    {-0.2f, "0"},
                                    {0.0f, "0"},
                                    {1e-30f, "0"},
                                    {32.13f, "32"}}) {
    EXPECT_EQ(WholeNumberText(value), text) << value;
  }
}

TEST(Bidding, SpeedsUpAndNeverRepeatsAPrice) {
  EXPECT_FLOAT_EQ(Bidding::InAuction(1).timeBeforePriceChange, 0.665f);
  EXPECT_FLOAT_EQ(Bidding::InAuction(13).timeBeforePriceChange, 0.25f);
  Random random;
  // An ordered set, so its first and last elements are the lowest and highest price drawn.
  std::set<int> seen;
  for (int i = 0, price = 0; i < 1000; ++i) {
    const int next = Bidding::InAuction(1).NextPrice(price, random);
    // std::exchange stores the new price and hands back the old one, so each draw is compared with
    // the draw just before it. A price may return later, only not twice running.
    ASSERT_NE(next, std::exchange(price, next));
    seen.insert(price);
  }
  // A thousand draws are enough to meet both ends of the range, 20 and 60. The starting price of 0
  // lies outside it and is never inserted.
  EXPECT_EQ(*seen.begin(), 20);
  EXPECT_EQ(*seen.rbegin(), 60);
}

TEST(Jury, MeasuresEffortAgainstTheFirstStrokeAndRaisesItsSights) {
  Jury jury;
  Random random;
  // Picks the effort, the second score of the verdict. The jury is captured by reference and
  // remembers earlier strokes, so the calls below depend on their order.
  const auto effort = [&](float seconds, bool first = false) {
    return jury.Judge({seconds}, first, random)[1];
  };
  // The first stroke of 2 seconds scores full marks and becomes the low end of the scale. The
  // later scores fit a line from 7 at 2 seconds to 10 at 20: 11 seconds lies halfway, 7 + 3 * 9 /
  // 18 = 8.5. The 1 second stroke falls below the line's start and stays at 7.
  EXPECT_EQ(effort(2, true), 10);
  EXPECT_EQ(effort(1), 7);
  EXPECT_EQ(effort(11), 8);  // 8.5 goes to the even neighbour.
  EXPECT_EQ(effort(20), 10);
  // Reaching the limit of 20 leaves it where it is; the 21 seconds that follow pass it and move it
  // to 22.
  EXPECT_FLOAT_EQ(jury.timespanMaxEffort, 20);
  EXPECT_EQ(effort(21), 10);
  EXPECT_FLOAT_EQ(jury.timespanMaxEffort, 22);
  // A new first stroke, longer than the limit of 22. The same 0 seconds then scores 10 once and 7
  // the next time, since judging changes what the next stroke is measured against.
  effort(23, true);
  EXPECT_EQ(effort(0), 10);
  EXPECT_EQ(effort(0), 7);
  EXPECT_EQ(jury.Judge({.flow = 9.5f}, false, random)[2], 10);
}

TEST(Career, SeedsEachPaintingAndUsesTheLastEntryForLaterAuctions) {
  Career career{.gameSeed = 42};
  // Has to come before the write to auction 1, because unlocking auction 4 is what creates the
  // entries up to it. Index 4 lies past the two levels of the table, so that auction gets the last
  // level's 3 paintings.
  career.Unlock(4, kLevels);
  career.auctionData[1].PaintingsCompleted = 2;
  EXPECT_EQ(career.PaintingSeed(1), 47);
  EXPECT_EQ(career.auctionData.at(4), (AuctionData{.Index = 4, .TotalNrOfPaintings = 3}));
}

TEST(Career, RepairsWhatASaveHeld) {
  // Three auctions are unlocked but only two were saved. In the first, the index 7 becomes its
  // position 0 and the 9 completed are cut to its total of 4, which is kept although the table
  // says 2. In the second, -1 completed becomes 0 and the impossible total becomes the table's 3.
  // The third is created afresh.
  Career career{.unlockedAuctionIndex = 2,
                .auctionData = {{.Index = 7, .PaintingsCompleted = 9, .TotalNrOfPaintings = 4},
                                {.PaintingsCompleted = -1, .TotalNrOfPaintings = INT_MAX}}};
  career.Repair(kLevels);
  EXPECT_THAT(career.auctionData,
              ElementsAre(AuctionData{0, 4, 4}, AuctionData{1, 0, 3}, AuctionData{2, 0, 3}));

  // The index comes back to the last of the three entries held; the list is not grown to meet it.
  career.unlockedAuctionIndex = INT_MAX;
  career.Repair(kLevels);
  EXPECT_EQ(career.unlockedAuctionIndex, 2);

  // A count of the most that the level table takes is kept, beyond it the table's.
  for (const int saved : {kMostPaintingsInAuction, kMostPaintingsInAuction + 1}) {
    Career filled{.unlockedAuctionIndex = 0,
                  .auctionData = {{.PaintingsCompleted = saved, .TotalNrOfPaintings = saved}}};
    filled.Repair(kLevels);
    // Completed paintings may not exceed the total, so when the total falls back to the table's 2,
    // the completed count falls with it.
    const int kept = saved <= kMostPaintingsInAuction ? saved : 2;
    EXPECT_EQ(filled.auctionData.at(0), (AuctionData{0, kept, kept}));
  }
}

TEST(Career, RepairsDeductionsAndIncomesThatNoSaleGives) {
  // Each row pairs what the save held with what Repair should leave. A sum of deductions below one
  // is kept, zeros included, as with 0.3, 0 and 0.5. Three times 0.9 is refused although each
  // share alone is below one, because together they take 2.7 times the income. Incomes are brought
  // into 0 to 360 without touching valid deductions.
  struct Sale {
    int income;
    float tax, expenses, share;
  };
  // Every ordered comparison with NaN is false, so a check that only asks whether a value is too
  // small or too large would let it pass.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Auction 0 of two paintings: at most 60 each, doubled and tripled.
  for (const auto& [saved, repaired] :
       {std::pair(Sale{300, 0.21f, 0.05f, 0.1f}, Sale{300, 0.21f, 0.05f, 0.1f}),
        {{300, 0.3f, 0, 0.5f}, {300, 0.3f, 0, 0.5f}},
        {{300, -0.5f, 0.05f, 0.1f}, {300, 0.21f, 0.05f, 0.1f}},
        {{300, 0.21f, 1.5f, 0.1f}, {300, 0.21f, 0.05f, 0.1f}},
        {{300, 0.21f, 0.05f, kNaN}, {300, 0.21f, 0.05f, 0.1f}},
        {{300, kInf, -kInf, 0.1f}, {300, 0.21f, 0.05f, 0.1f}},
        {{300, 0.9f, 0.9f, 0.9f}, {300, 0.21f, 0.05f, 0.1f}},
        {{-100, 0.21f, 0.05f, 0.1f}, {0, 0.21f, 0.05f, 0.1f}},
        {{361, 0.21f, 0.05f, 0.1f}, {360, 0.21f, 0.05f, 0.1f}},
        {{INT_MAX, -1, 0.05f, 0.1f}, {360, 0.21f, 0.05f, 0.1f}}}) {
    Career career{.unlockedAuctionIndex = 0,
                  .auctionData = {{.TotalNrOfPaintings = 2,
                                   .IncomeBeforeTax = saved.income,
                                   .taxPercentage = saved.tax,
                                   .expenses = saved.expenses,
                                   .galleryOwnerShare = saved.share}}};
    career.Repair(kLevels);
    const AuctionData& auction = career.auctionData[0];
    // Exact comparison is right here, since a value is either kept or replaced, not recalculated.
    // A NaN left in place would fail as well, as it equals nothing.
    EXPECT_EQ(std::tuple(auction.IncomeBeforeTax, auction.taxPercentage, auction.expenses,
                         auction.galleryOwnerShare),
              std::tuple(repaired.income, repaired.tax, repaired.expenses, repaired.share));
    // The purpose of the repair: whatever the save held, the payout is neither negative nor more
    // than the income.
    EXPECT_GE(auction.CalculateMoneyAfterTaxes(), 0);
    EXPECT_LE(auction.CalculateMoneyAfterTaxes(), auction.IncomeBeforeTax);
  }
}

TEST(RedTreeContent, IsRefusedWhenItCouldNotBePlayed) {
  // The snippets name one field each; absent fields are accepted, as the tests below show, so the
  // refusal comes from the value given.
  EXPECT_THROW(FromJson<TreeGameData>(Json::Parse(R"({"levelData": []})")), JsonError);
  EXPECT_THROW(FromJson<TreeAuctionDetails>(Json::Parse(R"({"PaintingCount": 0})")), JsonError);
  EXPECT_THROW(FromJson<TreeAuctionDetails>(Json::Parse(R"({"NrOfTrunkOffsprings": 11})")),
               JsonError);
  EXPECT_THROW(FromJson<JudgingSettings>(Json::Parse(R"({"EvaluationMessages": []})")), JsonError);
  EXPECT_THROW(FromJson<TreeSettings>(Json::Parse(R"({"StartTrunkMinMaxAngle": [-20, 90]})")),
               JsonError);

  GameDriver game;
  // On an active object the controller loads its file when added, as later tests rely on.
  // Inactive, it waits until the missing file is named and LoadGameData is called by hand, which
  // gives a single load error.
  auto& levels = CreateInactiveObject("Levels").Add<TreeLevelDataController>();
  levels.gameDataFileName = "LevelData/none.json";
  levels.LoadGameData();
  EXPECT_FALSE(levels.IsLoaded());
  EXPECT_THAT(DrawAssignmentsAsset().GetAssignmentsForCategory("Shapes"), testing::IsEmpty());
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(HasSubstr("Cannot load game data!"), HasSubstr("Shapes does not exist")));
}

// Neither the flow nor the jury fails at any number (easel_test plays the farthest).
TEST(RedTreeContent, TakesAnyNumberForTheFlowAndTheLeastScore) {
  const auto flow = FromJson<FlowSettings>(Json::Parse(
      R"({"FlowHoldDistance": -3.4e38, "FlowHoldPunishTime": 3.4e38, "FlowHoldPunishAmount": -1e9})"));
  EXPECT_FLOAT_EQ(flow.FlowHoldDistance, -3.4e38f);
  EXPECT_FLOAT_EQ(flow.FlowHoldPunishTime, 3.4e38f);
  EXPECT_FLOAT_EQ(flow.FlowHoldPunishAmount, -1e9f);
  for (const int score : {std::numeric_limits<int>::min(), 11, std::numeric_limits<int>::max()}) {
    // Doubled braces are fmt's escape for literal ones: a score of 11 gives {"MinimalScore": 11}.
    const auto judging =
        FromJson<JudgingSettings>(Json::Parse(fmt::format(R"({{"MinimalScore": {}}})", score)));
    EXPECT_EQ(judging.MinimalScore, score);
  }
}

// Where the tree grows and is drawn at any number, the files take any (easel_test grows them); a
// growth that stops before a branch shows, and a cut that leaves an offspring out, are refused
// (tree_test and easel_test play their bounds).
TEST(RedTreeContent, TakesAnyNumberWhereTheTreeGrowsAndRefusesWhatLeavesItsCrownOut) {
  const auto levelEntry = [](std::string_view json) {
    return FromJson<TreeAuctionDetails>(Json::Parse(json));
  };
  const TreeAuctionDetails far = levelEntry(
      R"({"OffspringVisibleBranchesPercentage": -3.4e38, "TrunkThicknessMinMax": {"x": 3.4e38},
          "LeafOrigin": {"x": -3.4e38, "y": 6.76, "z": 3.4e38},
          "LeafRadius": {"x": 1e10, "y": -3.4e38, "z": -3.4e38}})");
  EXPECT_FLOAT_EQ(far.OffspringVisibleBranchesPercentage, -3.4e38f);
  EXPECT_FLOAT_EQ(far.LeafOrigin.x, -3.4e38f);
  EXPECT_FLOAT_EQ(far.LeafOrigin.y, 6.76f);
  EXPECT_FLOAT_EQ(far.LeafOrigin.z, 3.4e38f);
  EXPECT_FLOAT_EQ(far.LeafRadius.x, 1e10f);
  EXPECT_FLOAT_EQ(far.LeafRadius.y, -3.4e38f);

  const auto growth = [](std::string_view json) {
    return FromJson<TreeSettings>(Json::Parse(json));
  };
  // The pair for MinMaxSubBranchTrunkIndex is given larger number first on purpose: the order of
  // the two is not checked.
  const TreeSettings any = growth(
      R"({"MaxLeafDistance": [-3.4e38, 3.4e38], "MinMaxSubBranchTrunkIndex": [3.4e38, -3.4e38],
          "SubTrunkGrowDirMinMaxAngle": [-3.4e38, 3.4e38], "MinAmountOfBranchPieces": -2147483648,
          "GrowIterationsBeforeStop": 1, "MinLeafDistance": [-3.4e38, 3.4e38]})");
  EXPECT_EQ(Vec2(any.MaxLeafDistance), Vec2(-3.4e38f, 3.4e38f));
  EXPECT_EQ(Vec2(any.MinMaxSubBranchTrunkIndex), Vec2(3.4e38f, -3.4e38f));
  EXPECT_EQ(Vec2(any.SubTrunkGrowDirMinMaxAngle), Vec2(-3.4e38f, 3.4e38f));
  EXPECT_EQ(any.MinAmountOfBranchPieces, std::numeric_limits<int>::min());
  EXPECT_EQ(any.GrowIterationsBeforeStop, 1);
  EXPECT_EQ(Vec2(any.MinLeafDistance), Vec2(-3.4e38f, 3.4e38f));
  EXPECT_THROW(growth(R"({"GrowIterationsBeforeStop": 0})"), JsonError);
  EXPECT_EQ(growth(R"({"MinAmountOfBranchPieces": 2000})").MinAmountOfBranchPieces, 2000);
  EXPECT_THROW(growth(R"({"MinAmountOfBranchPieces": 2001})"), JsonError);

  // Every time, which easel_test plays through at none, less and a long one.
  EXPECT_FLOAT_EQ(FromJson<JudgingSettings>(Json::Parse(R"({"TimeBetweenJudgingTerms": 3.4e38})"))
                      .TimeBetweenJudgingTerms,
                  3.4e38f);
  EXPECT_FLOAT_EQ(
      FromJson<SnapshotSettings>(Json::Parse(R"({"SnapShotMoveToCornerDuration": -3.4e38})"))
          .SnapShotMoveToCornerDuration,
      -3.4e38f);
  EXPECT_FLOAT_EQ(FromJson<SellPaintingConfig>(Json::Parse(R"({"payoutDelay": 61})")).payoutDelay,
                  61);
}

// The entry keeps its place and its other fields; without the default category among the words, it
// takes the first there. Without any word, nothing can be drawn.
TEST(RedTreeContent, AnEntryWhoseCategoryHasNoWordsTakesOneThatHas) {
  // Only "Skye" is a slip. "sky" matches the category "Sky" whatever its case, and must stay as
  // written without a report.
  const DataFileStandIn table(
      "LevelData/treedata.json",
      R"({"levelData": [{"Category": "sky"}, {"Category": "Skye", "PaintingCount": 5}]})");
  const struct {
    std::string words, category, error;
  } cases[] = {
      {R"({"m_Assignments": [{"Category": "Sky", "ThingToDraw": "Moon"}, )"
       R"({"Category": "Shapes", "ThingToDraw": "Star"}]})",
       "Shapes", "found \"Skye\"; kept its default, Shapes"},
      {R"({"m_Assignments": [{"Category": "Sky", "ThingToDraw": "Moon"}]})", "Sky",
       "levelData[1].Category: expected a category of levels/DrawAssignments.json, one of Sky, "
       "found \"Skye\"; replaced by Sky, the first there"},
      {R"({"m_Assignments": []})", "",
       "levels/DrawAssignments.json: m_Assignments: expected at least one thing to draw"},
  };
  for (const auto& [words, category, error] : cases) {
    const DataFileStandIn standIn(DrawAssignmentsAsset::kFile, words);
    GameDriver game;
    const auto& levels = CreateObject("Levels").Add<TreeLevelDataController>();
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr(error))) << words;
    ASSERT_EQ(levels.IsLoaded(), !category.empty()) << words;
    // An empty category marks the case without words, where nothing was loaded and there are no
    // entries to look at.
    if (category.empty()) continue;
    EXPECT_EQ(levels.LoadedData().Entry(0).Category, "sky");
    EXPECT_EQ(levels.LoadedData().Entry(1).Category, category);
    EXPECT_EQ(levels.LoadedData().Entry(1).PaintingCount, 5);
    EXPECT_FALSE(levels.WordsOfEntry(1).empty());
  }
}

// The file's text with the category of that row misspelt, as a hand slips: two letters turned
// round. Gives the category as written, and as misspelt.
std::pair<std::string, std::string> MisspeltCategory(std::string& text, std::size_t row) {
  constexpr std::string_view kKey = "\"Category\": \"";
  std::size_t at = 0;
  // Each turn finds the next key and steps past it, so after row + 1 turns the position is the
  // first letter of that row's category. The row has to exist, and the file has to write the key
  // with exactly this spacing.
  for (std::size_t k = 0; k <= row; ++k) at = text.find(kKey, at) + kKey.size();
  const std::size_t end = text.find('"', at);
  std::string category = text.substr(at, end - at);
  std::string slip = category;
  // "Shapes" becomes "Shapse". This needs at least two letters, and the last two must differ, or
  // the text would not change.
  std::swap(slip[slip.size() - 1], slip[slip.size() - 2]);
  text.replace(at, end - at, slip);
  return {category, slip};
}

// One slip, one report: the category of each row of the words, and of each level, misspelt in turn
// is told once, and the levels keep their words.
TEST(RedTreeContent, EachCategoryMisspeltInEitherFileIsToldOnce) {
  GameDriver game;
  auto& levels = CreateObject("Levels").Add<TreeLevelDataController>();
  const std::size_t rows = levels.LoadedData().Count();
  DrawAssignmentsAsset shipped = LoadData<DrawAssignmentsAsset>(DrawAssignmentsAsset::kFile);
  const struct {
    std::string file;
    std::size_t rows;
    std::string told;  // Its start: the place of the slip.
  } files[] = {{DrawAssignmentsAsset::kFile, shipped.m_Assignments.size(), "m_Assignments"},
               {levels.gameDataFileName, rows, "levelData"}};
  for (const auto& [file, count, told] : files) {
    for (std::size_t row = 0; row < count; ++row) {
      std::string text = ReadDataText(file).value();
      const auto [category, slip] = MisspeltCategory(text, row);
      SCOPED_TRACE(fmt::format("{}: row {}, {}", file, row, slip));
      const DataFileStandIn standIn(file, text);
      levels.LoadGameData();
      // Taking the errors also empties the log, so each row is judged by its own reports.
      const std::vector<std::string> errors = game.Log().TakeErrors();
      ASSERT_EQ(errors.size(), 1) << testing::PrintToString(errors);
      EXPECT_THAT(errors[0],
                  testing::StartsWith(fmt::format("{}: {}[{}].Category: ", file, told, row)));
      EXPECT_THAT(errors[0], HasSubstr("found " + Json(slip).Dump()));
      // Misspelling a level's category also leaves the real category without a level. That
      // consequence has to appear inside the same report, not as a second one.
      if (file == levels.gameDataFileName) {
        EXPECT_THAT(errors[0], HasSubstr(fmt::format("({}'s {} is named by no level)",
                                                     DrawAssignmentsAsset::kFile, category)));
      }
      for (std::size_t level = 0; level < rows; ++level) {
        // One less than the dozen that the next test asks for: a misspelt row of words may cost
        // its category that one word.
        EXPECT_GE(levels.WordsOfEntry(static_cast<int>(level)).size(), 11u) << level;
      }
    }
  }
}

TEST(RedTreeContent, HasADozenWordsForEachEntryAndATermForEverything) {
  GameDriver game;
  const auto& levels = CreateObject("Levels").Add<TreeLevelDataController>();
  // A copy of the jury's messages, to which the words of all levels are added, so that one loop
  // looks up every term in the localisation.
  std::vector<std::string> terms = RedTreeSettings::Instance().Judging.EvaluationMessages;
  for (int i = 0; i < levels.LoadedData().Count(); ++i) {
    EXPECT_GE(levels.WordsOfEntry(i).size(), 12u);
    for (const DrawAssignment& word : levels.WordsOfEntry(i)) terms.push_back(word.Term());
  }
  for (const std::string& term : terms) EXPECT_TRUE(Service<Localization>().Find(term)) << term;
}

TEST(DrawAssignments, StaySortedAndIgnoreTheCaseOfCategories) {
  DrawAssignmentsAsset words;
  // The spaces around the category are trimmed, and although it is added first it is listed after
  // "Animals".
  words.AddDrawAssignment(" Sky/Night ", "Moon");
  words.AddDrawAssignment("Animals", "Cat");
  words.AddDrawAssignment("ANIMALS", "Cat");
  words.AddDrawAssignment("animals", "Eel");
  EXPECT_THAT(words.GetCategories(), ElementsAre("Animals", "Sky/Night"));
  // The part before the slash is enough to find the full key.
  EXPECT_THAT(words.GetAssignmentKeys("Sky"), ElementsAre("Sky/Night"));
  // Only the Eel entry remains: removal does not clear every spelling of the category, and the
  // second Cat, a repeat apart from its case, has left no entry behind.
  words.RemoveAssignment("Animals");
  EXPECT_THAT(words.GetAssignmentsForCategory("Animals"),
              ElementsAre(DrawAssignment{"animals", "Eel"}));
}

}  // namespace
}  // namespace vlmr::RedTree
