/*
 * Generates puzzles from the level table and from altered rows, and checks the paintings, the
 * hints, the errors logged and which rows can be read. Describe turns a painting into text that
 * can be pinned or compared, and SolutionSolves plays a puzzle's own solution through its player.
 * The tests share the fixture's log and random, so the log is emptied wherever errors must belong
 * to one puzzle. Rows to be altered are copied first, since the table is a single shared instance.
 */
#include <fmt/format.h>

#include "tests/galleries/composition/rules_fixture.h"
#include "tests/galleries/composition/solution_steps.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Must stay a multiple of 4: the suite makes 56 / 4 = 14 chapters of four levels, and a remainder
// would go untested.
constexpr int kLevelsInTable = 56;
constexpr int kSeeds = 200;
// Tied to kSeeds: 200 strides come to 4,294,966,600, just 696 short of 2^32. With another count
// the seeds would cover less than the whole range or lap it.
constexpr int kSeedStride = 21'474'833;  // The seeds go once round all 32 bits.

// The lines in drawing order, then the planes' colours.
std::string Describe(const CompRGBPaintingModel& model) {
  std::string text;
  for (const auto& [start, end] : model.lines) {
    // Coordinates stand side by side without a separator: "23-20" runs from (2, 3) to (2, 0).
    text += fmt::format("{}{}-{}{} ", start.x, start.y, end.x, end.y);
  }
  // Indices 0 to 4 pick a letter, 0 being W. A further colour needs its letter here, as 5 would
  // append the string's terminating zero.
  for (const CompRGBPlane& plane : model.planes) text += "WRBYG"[plane.materialIndex];
  return text;
}

// True only if each step has an action, the player counts exactly NrOfMoves moves and the puzzle
// ends solved; a target reached in another number of moves fails.
bool SolutionSolves(Puzzle& puzzle, const CompRGBPuzzleSetupData& row) {
  CompRGBPaintingController& player = puzzle.Player();
  player.onMoveMade.Connect(player, [&] { puzzle.SyncPaintingIndices(); });
  player.StartPuzzle();
  for (const SolutionStep& step : SolutionSteps(puzzle, row)) {
    // The move is chosen before the action is looked up, because ActionIndex asks the player as it
    // stands.
    if (row.ChooseYourOwnMoveMode) player.SetNextMove(step.moveIndex);
    // Looked up anew at each step, after the moves before it. A negative index means that the step
    // has no action, and ends the play before at() is reached.
    const int index = step.ActionIndex(player);
    if (index < 0) return false;
    ActionPtr(player.PuzzleActions().at(index))->actionOnExecute();
  }
  return player.MovesMade() == row.NrOfMoves && puzzle.CheckIfPuzzleSolved();
}

struct CompositionChapter : CompositionRules, testing::WithParamInterface<int> {};

TEST_P(CompositionChapter, EverySeedGivesATargetThatItsSolutionReaches) {
  const CompRGBLevelData& table = CompRGBLevelData::Instance();
  // Guards the unchecked Levels[level] below: the chapters are laid out for 56 levels whatever the
  // table holds.
  ASSERT_EQ(table.Count(), kLevelsInTable);
  for (int level = 4 * GetParam(); level < 4 * GetParam() + 4; ++level) {
    for (int i = 0; i < kSeeds; ++i) {
      // Wraps on purpose, where a plain int product would overflow: i = 100 gives 2,147,483,300,
      // and i = 101 gives -2,126,009,163.
      const int seed = WrappingMultiply(i, kSeedStride);
      SCOPED_TRACE(fmt::format("level {} seed {}", level, seed));
      const auto puzzle = Puzzle::Create(table.Levels[level], seed, random);
      ASSERT_TRUE(puzzle);
      // Without this, a puzzle that starts out solved could pass the next check without its moves
      // meaning anything.
      ASSERT_FALSE(puzzle->CheckIfPuzzleSolved());
      ASSERT_TRUE(SolutionSolves(*puzzle, table.Levels[level]));
      ASSERT_THAT(log.Errors(), IsEmpty());
      log.Clear();
    }
  }
}
// The range's end is excluded: parameters 0 to 13, the last of which plays levels 52 to 55.
INSTANTIATE_TEST_SUITE_P(All, CompositionChapter, testing::Range(0, kLevelsInTable / 4));

// Players come back to these by seed alone.
TEST_F(CompositionRules, SavedSeedsKeepTheirPaintings) {
  // Level index, seed and the text from Describe. Any change in how generation uses the seed, or
  // in the order of lines or planes, shows up here; editing a text to match gives players another
  // painting for that seed.
  const std::tuple<int, int, const char*> pinned[] = {
      {1, 1, "23-20 01-21 WWW"},
      {7, 2024, "04-54 34-30 31-51 WRBY"},
      {19, -5, "26-20 21-01 21-61 41-40 03-23 YWYBYR"},
      {27, 123456789, "06-76 36-30 31-01 31-71 37-36 34-74 46-44 32-02 32-72 WBWRWWWBYB"},
      {31, 2147483647, "26-66 36-31 36-37 04-34 24-22 YBWWRW"},
      {39, 42, "13-73 23-22 53-51 53-57 52-62 WGBRYG"},
      {55, 77,
       "28-20 21-81 78-71 41-40 61-60 61-68 25-65 73-63 73-83 75-85 62-22 62-72 66-76 51-50 51-52 "
       "YWWWRRRBWWWWWWBB"},
  };
  for (const auto& [level, seed, painting] : pinned) {
    const auto puzzle = Puzzle::Create(CompRGBLevelData::Instance().Levels.at(level), seed, random);
    EXPECT_EQ(Describe(puzzle->Solution().PaintingModel()), painting) << "level " << level;
  }
}

TEST_F(CompositionRules, AnOpeningThatLeadsNowhereIsReplacedByThatOfALaterSeed) {
  // An opening whose second line is one cell long leaves no point for the double line.
  CompRGBPuzzleSetupData row = Row(5, {"UpDown"});
  // Row fills Moves, so the opening's move set is taken from a second row.
  row.PreMoves = Row(5, {"Down", "Right"}).Moves;
  row.NrOfPreMoves = 2;
  int rescued = 0;
  for (int seed = 0; seed < 20; ++seed) {
    const auto puzzle = Puzzle::Create(row, seed, random);
    // One error is logged for each failed try, and each further try adds 100 to the seed. Seed 3
    // with two errors must therefore give the painting of seed 203.
    const int failures = static_cast<int>(log.TakeErrors().size());
    if (failures == 0) continue;
    ++rescued;
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->Solution().PaintingModel(),
              Puzzle::Create(row, seed + 100 * failures, random)->Solution().PaintingModel());
  }
  // Keeps the loop from passing without having compared anything, should every seed succeed at its
  // first try.
  EXPECT_GT(rescued, 0);

  EXPECT_FALSE(Puzzle::Create(Row(5, {"UpDown"}), 1, random));
  EXPECT_THAT(log.Errors().back(), HasSubstr("No target could be generated"));
  // The flag is global and outlives the puzzle, so a generation that is given up must lower it
  // too.
  EXPECT_FALSE(CompRGBGlobalData::IsSimulation());
}

TEST_F(CompositionRules, HintsLieOnTheSolutionsMoves) {
  const CompRGBPuzzleSetupData& row = CompRGBLevelData::Instance().Levels.back();
  CompRGBDebugSettings::Instance().ShowOnlyPotentialActions = true;
  const auto puzzle = Puzzle::Create(row, 99, random);
  const CompRGBPaintingModel& model = puzzle->Player().PaintingModel();
  int index = 0;
  for (const SolutionStep& step : SolutionSteps(*puzzle, row)) {
    const Vec2 place =
        step.plane ? step.plane->LocalCenterPos() : model.GetLocalPosPoint(step.point);
    // A plane's hint lies on its centre. A line's hint lies exactly half a cell from the step's
    // point, not merely within that distance.
    EXPECT_NEAR(Distance(puzzle->PlayHint(index++)->position, model.Centered(place)),
                step.plane ? 0 : model.CellWidth() / 2, 1e-4f);
  }
  // By now index equals the number of steps, so this asks for one hint past the last.
  EXPECT_FALSE(puzzle->PlayHint(index));
}

TEST_F(CompositionRules, MalformedRowsAreRefused) {
  const auto read = [](const char* row) { FromJson<CompRGBPuzzleSetupData>(Json::Parse(row)); };
  // Several of these sit just inside a limit that the refused rows below overstep: 30 moves
  // against 31, a width of 0.31 against a height of 0.3, and -3.4e38, which a float still holds,
  // against 1e39, which it cannot.
  for (const char* row : {R"({"Cols": 5, "Rows": 5, "IsDiamond": true, "Moves": ["AroundRed"]})",
                          R"({"Cols": 5, "Rows": 5, "NrOfMoves": 30, "NrOfPreMoves": 30})",
                          R"({"Cols": 3, "Rows": 5, "WorldWidth": 0.31, "WorldHeight": 5.5})",
                          R"({"Cols": 5, "Rows": 5, "LineOffsetCellSizeMultplier": -3.4e38})"}) {
    EXPECT_NO_THROW(read(row)) << row;
  }
  for (const char* row :
       {R"({"Cols": 6, "Rows": 6, "IsDiamond": true})",
        R"({"Cols": 11, "Rows": 11, "WorldWidth": 0.5})",
        R"({"Cols": 5, "Rows": 7, "IsCounterComposition": true})",
        R"({"Cols": 5, "Rows": 5, "Moves": ["Green"]})", R"({"Rows": 5})",
        R"({"Cols": 12, "Rows": 5})", R"({"Cols": 5, "Rows": 5, "NrOfMoves": 31})",
        R"({"Cols": 5, "Rows": 5, "NrOfPreMoves": -1})",
        R"({"Cols": 5, "Rows": 5, "WorldWidth": 5.21})",
        R"({"Cols": 5, "Rows": 5, "WorldHeight": 0.3})",
        R"({"Cols": 5, "Rows": 5, "LineOffsetCellSizeMultplier": 1e39})"}) {
    EXPECT_THROW(read(row), JsonError) << row;
  }
}

// The stray of the lines moves nothing, and a painting of any size in its range keeps every
// plane's neighbours; so the level is the one that the row builds on the canvas, cell for cell.
TEST_F(CompositionRules, ThePaintingsSizeAndTheStrayOfItsLinesLeaveItsLevelAsItIs) {
  constexpr float kMost = std::numeric_limits<float>::max();
  // Size of the painting, then the stray of its lines. Each is tried on ten seeds of each level.
  const std::pair<Vec2, float> changes[] = {
      {{0.31f, 0.31f}, 1}, {{5.2f, 5.5f}, 1}, {{0.31f, 5.5f}, -kMost},
      {{5, 5}, kMost},     {{5, 5}, 2},       {{5, 5}, -1},
  };
  for (const CompRGBPuzzleSetupData& shipped : CompRGBLevelData::Instance().Levels) {
    for (int seed = 0; seed < 10; ++seed) {
      const auto canvasSized = Puzzle::Create(shipped, seed, random);
      ASSERT_TRUE(canvasSized);
      for (const auto& [size, stray] : changes) {
        CompRGBPuzzleSetupData row = shipped;
        row.WorldWidth = size.x;
        row.WorldHeight = size.y;
        row.LineOffsetCellSizeMultplier = stray;
        const auto puzzle = Puzzle::Create(row, seed, random);
        ASSERT_TRUE(puzzle);
        // Compares grid points and colours, which hold no world size, so paintings of different
        // sizes can be equal.
        EXPECT_EQ(Describe(puzzle->Solution().PaintingModel()),
                  Describe(canvasSized->Solution().PaintingModel()));
        EXPECT_TRUE(SolutionSolves(*puzzle, row));
      }
    }
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// The most moves, before the puzzle and in it, on the finest painting, with the moves of the first
// level that has an opening: every seed gives a target that its solution reaches.
TEST_F(CompositionRules, TheMostMovesOnTheFinestPaintingPlay) {
  CompRGBPuzzleSetupData row = CompRGBLevelData::Instance().Levels.at(20);
  // Fails here if the table changes and level 20 loses its opening, since the row would then bring
  // no opening moves of its own.
  ASSERT_GT(row.NrOfPreMoves, 0);
  row.Cols = row.Rows = 11;
  row.NrOfMoves = row.NrOfPreMoves = decltype(row.NrOfMoves)::kMost;
  for (int seed = 0; seed < 100; ++seed) {
    const auto puzzle = Puzzle::Create(row, WrappingMultiply(seed, kSeedStride), random);
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(SolutionSolves(*puzzle, row));
  }
  // A failed try would have logged an error even if a later one succeeded, so each seed must work
  // at once.
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Stores the task's result through the pointer, as the routine itself returns none. The target
// must outlive the routine, which is why sliced is declared before it.
Task<> Into(Task<std::unique_ptr<Puzzle>> task, std::unique_ptr<Puzzle>* puzzle) {
  *puzzle = co_await task;
}

// Generation divided over frames, each try in a frame of its own, makes the same tries in the same
// order as generation at once: over rows of the table's move sets with any number of moves on any
// painting, rows that have to try again and rows that are given up among them.
TEST_F(CompositionRules, GenerationDividedOverFramesGivesTheSamePuzzle) {
  const std::vector<CompRGBPuzzleSetupData>& table = CompRGBLevelData::Instance().Levels;
  Random rows(2026);
  int retried = 0, givenUp = 0;
  for (int i = 0; i < 400; ++i) {
    const int level = rows.Int(0, static_cast<int>(table.size()));
    CompRGBPuzzleSetupData row = table.at(level);
    // Gives 3, 5, 7, 9 or 11 points. The count stays odd because a diamond or counter-composition,
    // which the table's row may be, needs that.
    row.Cols = row.Rows = 2 * rows.Int(1, 6) + 1;
    row.NrOfMoves = rows.Int(0, 31);
    if (row.NrOfPreMoves > 0) row.NrOfPreMoves = rows.Int(0, 31);
    const int seed = static_cast<int>(rows.Next());
    SCOPED_TRACE(fmt::format("level {} on {} points, {} moves after {}, seed {}", level,
                             int{row.Cols}, int{row.NrOfMoves}, int{row.NrOfPreMoves}, seed));

    log.Clear();  // Of the hints that were played for the row before.
    // Both start alike, so comparing them afterwards shows that the two ways drew the same
    // numbers.
    Random atOnceRandom, slicedRandom;
    const auto atOnce = Puzzle::Create(row, seed, atOnceRandom);
    const std::vector<std::string> atOnceInfos = log.Infos(), atOnceErrors = log.Errors();
    log.Clear();
    std::unique_ptr<Puzzle> sliced;
    const Trackable owner;
    const Routine routine = StartRoutine(
        owner, Into(Puzzle::CreateInSlices(row, seed, &slicedRandom, {}, 1, -1), &sliced));
    int frames = 0;
    // The cap turns a routine that never ends into a failure instead of an endless loop.
    for (; routine.IsRunning() && frames < 5000; ++frames) engine.RunFrame();
    ASSERT_FALSE(routine.IsRunning());
    EXPECT_EQ(log.Infos(), atOnceInfos);
    EXPECT_EQ(log.Errors(), atOnceErrors);
    log.Clear();
    EXPECT_EQ(slicedRandom, atOnceRandom);

    ASSERT_EQ(sliced != nullptr, atOnce != nullptr);
    if (!atOnce) {
      EXPECT_GE(frames, 4);  // At least one frame for each set-up after the first.
      ++givenUp;
      continue;
    }
    retried += frames > 1;  // One frame comes before the hints, and one before each further try.
    EXPECT_EQ(sliced->Solution().PaintingModel(), atOnce->Solution().PaintingModel());
    EXPECT_EQ(sliced->Player().PaintingModel(), atOnce->Player().PaintingModel());
    // Runs one past the last move, where both puzzles should have no hint.
    for (int hint = 0; hint <= row.NrOfMoves; ++hint) {
      const auto expected = atOnce->PlayHint(hint), got = sliced->PlayHint(hint);
      ASSERT_EQ(got.has_value(), expected.has_value());
      if (!got) continue;
      EXPECT_EQ(got->position, expected->position);
      EXPECT_EQ(got->color, expected->color);
    }
    EXPECT_FALSE(CompRGBGlobalData::IsSimulation());
  }
  // These two counts prove that the random rows really included retries and failures; changes to
  // the table or the ranges above can thin them out.
  EXPECT_GT(retried, 20);
  EXPECT_GT(givenUp, 20);
}

TEST_F(CompositionRules, OnlyInstallationModeSurvivesOutsideDevelopment) {
  const auto settings = FromJson<CompRGBDebugSettings>(
      Json::Parse(R"({"InstallationMode": true, "StartRoom": 3, "SkipPreLevelCommands": true})"));
  EXPECT_TRUE(settings.InstallationMode);
  // The JSON asks for room 3, so 0 shows that the value was dropped while reading.
  EXPECT_EQ(settings.StartRoom, 0);
  EXPECT_FALSE(settings.SkipPreLevelCommands || settings.ShowOnlyPotentialActions);
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
