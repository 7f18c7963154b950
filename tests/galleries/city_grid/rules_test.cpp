/*
 * Checks city levels from end to end: a table gives the details of a level, the details seed a
 * generator that cuts the streets, and a poem line is laid on them as letter cells. The result is
 * then drawn as text to compare two levels, or walked by a simulated block that has to collect the
 * letters before the exit opens. The larger tests share a fixture with a running game and the
 * level table, and sweep over levels, seeds and screen shapes. The rest build small tables or
 * grids by hand, so that lane counts, word positions, slides and paths can be worked out on paper.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>
#include <limits>
#include <regex>

#include "engine/localisation/localization.h"
#include "galleries/city_grid/rules/level_strip.h"
#include "galleries/city_grid/rules/maze.h"
#include "galleries/city_grid/rules/poem_layout.h"
#include "galleries/city_grid/rules/street_plan.h"
#include "galleries/city_grid/view/visual_setup_data.h"
#include "tests/galleries/city_grid/slide_planner.h"
#include "tests/support/game_driver.h"

namespace vlmr::DarIrovUved {
namespace {

using enum NYCTileState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kWide = 16.0f / 9, kPortrait = 9.0f / 16;

// Movable but not copyable, since it owns its grid. Words stays empty where no line was given or
// where the line did not fit.
struct Level {
  std::unique_ptr<NYCLevelGrid> grid;
  std::vector<PlacedWord> words;
};

// Builds a level from one random stream, seeded with the seed in the filled details rather than
// with gameSeed itself, as a level may overwrite it. The streets draw from the stream before the
// words do, so the same arguments with and without a line give the same streets. Tests rely on
// this when they compare an open level with a lettered one.
Level Generate(const NYCityLevelData& table, int index, int gameSeed, float aspect,
               std::string_view line = {}) {
  Level level;
  level.grid =
      std::make_unique<NYCLevelGrid>(LevelStrip(table).FillGridDetails(index, gameSeed, aspect));
  Random random(level.grid->GridDetails().Seed);
  GenerateStreets(*level.grid, random);
  if (!line.empty()) {
    level.words = LayOutPoemLine(*level.grid, line, WordColumnOf(table, index), random);
  }
  return level;
}

// The level table, with every level of that many rows.
std::string WithRows(int rows) {
  // Replaces each match in the text, so all levels get the same number. The pattern needs exactly
  // one space after the colon, and an unreadable file gives an empty string.
  return std::regex_replace(ReadDataText(NYCityLevelData::kFile).value_or(""),
                            std::regex(R"("Rows": [0-9]+)"), fmt::format(R"("Rows": {})", rows));
}

NYCityLevelData TableOf(std::vector<NYCGridDetails> levels) {
  NYCityLevelData table;
  table.levels = std::move(levels);
  // Set after the levels are in place, because it is taken from their count: the start index lies
  // one past the last level.
  table.BlackBackgroundStartIndex = table.Count();
  return table;
}

// The walls and the letters, top row first.
std::string Sketch(const Level& level) {
  // Later marks overwrite earlier ones: first the lanes, then the walls, then the letters. A
  // bridge therefore shows as '=' and not as the lane it crosses, and a letter hides the street
  // cell under it.
  const NYCLevelGrid& grid = *level.grid;
  std::vector<std::string> rows(grid.Rows(), std::string(grid.Cols(), '.'));
  for (const NYCTile& tile : grid) {
    const Vec2i cell = grid.CellOf(tile);
    char& mark = rows[cell.y][cell.x];
    if (tile.IsFigurative()) mark = tile.IsState(FigurativeLaneRed) ? '*' : ':';
    // The wall count indexes the literal: 0 or 1 wall gives '+', 2 a blank, 3 '#'. A tile with all
    // four walls fails the test and keeps its '.', ':' or '*', so the index stays within the
    // literal.
    if (tile.GetWallCount() < 4) mark = tile.IsBridge() ? '=' : "++ #"[tile.GetWallCount()];
  }
  for (const PlacedWord& word : level.words) {
    for (std::size_t i = 0; i < word.word.size(); ++i) {
      // The cast keeps one byte of a 32-bit character, so letters outside ASCII do not show as
      // themselves in a sketch.
      rows[word.letterCells[i].y][word.letterCells[i].x] = static_cast<char>(word.word[i]);
    }
  }
  std::string sketch = "\n";
  // Row 0 is the bottom of the grid, so the rows are added in reverse. The leading newline above
  // matches the one that follows the opening of the raw strings in the tests.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) sketch += *row + "\n";
  return sketch;
}

// Streets along the given runs of cells, each joined to the one before it.
std::unique_ptr<NYCLevelGrid> Streets(Vec2i size, const std::vector<std::vector<Vec2i>>& runs) {
  // World size 0 and cell size 1 keep these grids in plain cell units, with x as the column and y
  // as the row.
  auto grid = std::make_unique<NYCLevelGrid>(NYCGridDetails{.Rows = size.y,
                                                            .Cols = size.x,
                                                            .WorldWidth = 0,
                                                            .WorldHeight = 0,
                                                            .CellWidth = 1,
                                                            .CellHeight = 1});
  for (const std::vector<Vec2i>& run : runs) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      (*grid)[run[i]].MakeWalkable();
      // Walls fall between neighbours of the same run only. Two runs are joined where they name
      // the same cell, which is how the tests make crossings and branches.
      if (i > 0) grid->RemoveWalls(run[i - 1], run[i]);
    }
  }
  return grid;
}

// Members are built in the order they are declared, so the game is running before the table is
// loaded, and it is destroyed last.
class CityLevels : public testing::Test {
 protected:
  std::string LineOf(int index) const {
    // A level without a text gives an empty line, for which Generate lays no words.
    return Service<Localization>().FindIn("English", table.TermOf(index)).value_or("");
  }

  // Slides as the block does, and answers whether it gets all letters and then to the exit.
  bool CanBeFinished(const Level& level) {
    // The level is const, yet its grid can be changed through the pointer, and unlocking the exit
    // below does change it. Take any sketch that should show the level as generated before this
    // call.
    NYCLevelGrid& grid = *level.grid;
    Vec2i block = grid.GetEntranceCoord() + Vec2i(1, 0);
    // Takes its targets by value and strikes them off as the block passes, so letters crossed in
    // mid-slide count as collected. The block is shared between calls: the way to the exit starts
    // where the last letter left it.
    const auto visit = [&](std::vector<Vec2i> targets) {
      while (!targets.empty()) {
        const std::optional<Side> side = FirstSlideTowards(grid, block, targets);
        if (!side) return false;
        // Each cell of the slide becomes the block's position while it is struck off. The loop
        // runs to the end of the slide even when the last target fell earlier, so the block rests
        // where a slide really stops.
        for (const Vec2i& cell : TraceSlide(grid, block, *side)) std::erase(targets, block = cell);
      }
      return true;
    };
    std::vector<Vec2i> letters;
    for (const PlacedWord& word : level.words) {
      letters.insert(letters.end(), word.letterCells.begin(), word.letterCells.end());
    }
    if (!visit(letters)) return false;
    if (!letters.empty()) {
      // Letters lock the exit, which shows as an empty solution path. EXPECT is used because
      // ASSERT returns without a value and so does not compile in a function that returns bool.
      EXPECT_THAT(grid.GetSolutionPath(), IsEmpty());
      const Routine unlocking = StartRoutine(owner, grid.UnlockExitLaneRoutine(0));
      // Unlocking is a routine that needs the game to run. The 5 bounds the wait, so a routine
      // that never ends cannot hang the test.
      game.RunUntil([&] { return !unlocking.IsRunning(); }, 5);
    }
    return visit({grid.GetExitCoord()});
  }

  // A hundred steps of this factor come to 4294967300, just over 2^32, so n from 0 to 99 spreads
  // the seeds evenly over the whole range of int, negative ones included. From n = 50 the product,
  // 2147483650, no longer fits an int, hence the wrapping multiply.
  static int SeedNumber(int n) { return WrappingMultiply(n, 42'949'673); }

  GameDriver game;
  Trackable owner;
  NYCityLevelData table = LoadData<NYCityLevelData>(NYCityLevelData::kFile);
};

class CityLevelsAtAspect : public CityLevels, public testing::WithParamInterface<float> {};

TEST_P(CityLevelsAtAspect, EveryLetterIsPlacedAndReachedAndThenTheExit) {
  ASSERT_EQ(table.Count(), 26);
  for (int index = 0; index < table.Count(); ++index) {
    for (int n = 0; n < 100; ++n) {
      const Level level = Generate(table, index, SeedNumber(n), GetParam(), LineOf(index));
      // The first two levels of the table have no line. From index 2 on, words must be present, so
      // on these screens a line that failed to fit would fail here.
      ASSERT_EQ(level.words.empty(), index < 2) << "level " << index << " seed " << n;
      ASSERT_TRUE(CanBeFinished(level)) << "level " << index << " seed " << n << Sketch(level);
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Landscape, CityLevelsAtAspect,
                         testing::Values(4.0f / 3, kWide, 21.0f / 9));

TEST_F(CityLevels, InPortraitALineThatDoesNotFitLeavesTheExitOpen) {
  for (const float aspect : {kPortrait, 0.3f, 0.01f}) {
    for (int index = 0; index < table.Count(); ++index) {
      // The two extreme shapes get 2 seeds instead of 100.
      for (int n = 0; n < (aspect == kPortrait ? 100 : 2); ++n) {
        const Level level = Generate(table, index, SeedNumber(n), aspect, LineOf(index));
        // A line that could not be laid must log exactly one error, and a laid or absent one none.
        // With no words CanBeFinished asks for no letters and goes straight for the exit, which
        // proves that it was left open.
        ASSERT_EQ(game.Log().TakeErrors().size(), index >= 2 && level.words.empty() ? 1u : 0u);
        ASSERT_TRUE(CanBeFinished(level)) << "level " << index << " seed " << n << Sketch(level);
        game.Log().Clear();
      }
    }
  }
}

TEST_F(CityLevels, EveryStateThatOccursHasAColour) {
  // Run three times on each level: as generated, with the unfinished lanes laid to their ends, and
  // after the walk has unlocked the exit, since each stage can bring new combinations of flags.
  const auto check = [](NYCLevelGrid& grid) {
    for (const NYCTile& tile : grid) {
      // Each tile is tried with a car on it, and then as visited if it is walkable or as it stands
      // if it is not.
      for (const NYCTileState extra :
           {Car | MoveVertical, tile.Walkable() ? PlayerVisited : None}) {
        // ASSERT inside a lambda leaves the lambda alone, so the loops around it go on after a
        // failure.
        ASSERT_NE(TileColors().ColorOf(tile.state | extra), NYCTileStateToColorMap::kMissing)
            << std::hex << static_cast<unsigned>(tile.state | extra);
      }
    }
  };
  for (int index = 0; index < table.Count(); ++index) {
    for (int n = 0; n < 12; ++n) {
      const Level level = Generate(table, index, SeedNumber(n), kWide, LineOf(index));
      NYCLevelGrid& grid = *level.grid;
      check(grid);
      for (const UnfinishedLane& lane : grid.unfinishedLanes) {
        // Columns are built upwards and rows to the right, from the start of the lane until the
        // next cell falls outside the grid.
        const Vec2i along = OffsetOf(lane.scenario.IsColumn ? Side::Up : Side::Right);
        for (Vec2i cell = lane.start; grid.InsideGrid(cell); cell += along) {
          BuildLaneCell(grid[cell], lane.scenario.LaneType);
        }
      }
      check(grid);
      CanBeFinished(level);
      check(grid);
    }
  }
  // Shows that a combination without a colour does answer kMissing; otherwise the checks above
  // could not fail.
  EXPECT_EQ(TileColors().ColorOf(Water | Goal), NYCTileStateToColorMap::kMissing);
}

// The shares of black and of overgrown lanes at the ends of a float lay what -1 and 1 lay: none,
// and every lane that red and blue leave, and each level of the table can be finished.
TEST_F(CityLevels, BlackAndOvergrownSharesOfAnyNumberLayNoneOrAll) {
  const auto withShares = [&](float share) {
    NYCityLevelData given = table;
    for (NYCGridDetails& level : given.levels) {
      level.FigurativeBlackColumnPercentage = level.FigurativeBlackRowPercentage = share;
      level.FigurativeBlackOvergrownColumnPercentage = share;
      level.FigurativeBlackOvergrownRowPercentage = share;
    }
    return given;
  };
  // Each extreme float is paired with the unit share that must give the same picture for the same
  // seed.
  for (const auto& [extreme, unit] : {std::pair{-3.4028235e38f, -1.0f}, {3.4028235e38f, 1.0f}}) {
    const NYCityLevelData far = withShares(extreme), near = withShares(unit);
    for (int index = 0; index < table.Count(); ++index) {
      for (int n = 0; n < 2; ++n) {
        const Level level = Generate(far, index, SeedNumber(n), kWide, LineOf(index));
        // Both sketches are made before CanBeFinished changes the grid of the first level.
        ASSERT_EQ(Sketch(level), Sketch(Generate(near, index, SeedNumber(n), kWide, LineOf(index))))
            << extreme << " level " << index;
        if (extreme < 0) EXPECT_TRUE(level.grid->figurativeColumns.black.empty()) << index;
        ASSERT_TRUE(CanBeFinished(level)) << "level " << index << " seed " << n;
        game.Log().Clear();
      }
    }
  }
}

// Levels of up to the most rows, as many as the city's heaviest moment holds, are read from the
// file and built as the generator builds the rows that it is given, and can be finished.
TEST_F(CityLevels, TheTableWithTheMostRowsIsReadAndEachLevelCanBeFinished) {
  for (const int rows : {41, 51}) {
    // Lives for one round of the loop, so each row count is read from its own text. The fixture's
    // table was loaded before it and still holds the levels of the real file.
    const DataFileStandIn standIn(NYCityLevelData::kFile, WithRows(rows));
    const NYCityLevelData read = LoadData<NYCityLevelData>(NYCityLevelData::kFile);
    EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
    NYCityLevelData given = table;
    // The same change made in memory, past the reader. Equal sketches then show that reading the
    // file adds or loses nothing that the generator uses.
    for (NYCGridDetails& level : given.levels) level.Rows = rows;
    for (int index = 0; index < table.Count(); ++index) {
      for (int n = 0; n < 4; ++n) {
        const Level level = Generate(read, index, SeedNumber(n), 21.0f / 9, LineOf(index));
        ASSERT_EQ(level.grid->Rows(), rows);
        ASSERT_EQ(Sketch(level),
                  Sketch(Generate(given, index, SeedNumber(n), 21.0f / 9, LineOf(index))));
        ASSERT_TRUE(CanBeFinished(level)) << "level " << index << " seed " << n << Sketch(level);
      }
    }
  }
}

// A chance below none lays no bridge, and one beyond all a bridge wherever a street meets a lane.
TEST_F(CityLevels, AnyChanceOfABridgeBuildsLevelsThatCanBeFinished) {
  for (const float chance :
       {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()}) {
    NYCityLevelData given = table;
    for (NYCGridDetails& level : given.levels) level.FigurativeOverlapPercentage = chance;
    std::ptrdiff_t bridges = 0;
    for (int index = 0; index < table.Count(); ++index) {
      const Level level = Generate(given, index, SeedNumber(1), 21.0f / 9, LineOf(index));
      ASSERT_TRUE(CanBeFinished(level)) << "level " << index << Sketch(level);
      // Added up over all levels and compared with zero once at the end, so a single level may go
      // without a bridge.
      bridges += std::ranges::count_if(*level.grid, &NYCTile::IsBridge);
    }
    EXPECT_EQ(bridges > 0, chance > 0) << chance;
  }
}

// Saved games hold only seeds, so these pictures may never change.
TEST_F(CityLevels, StayAsTheyWereForTheirSeeds) {
  // Walls count here as well as lanes: the '#' at either end of the middle row has one opening,
  // and the blanks between them are street cells with two.
  EXPECT_EQ(Sketch(Generate(table, 1, 99, kWide)), R"(
.:.....*.
.:.....*.
.:.   .*.
.:. . .*.
#   #+  #
.:.#. .*.
.:.   .*.
.:.....*.
.:.....*.
)");
  // A negative seed is as valid as any other and must keep its picture too.
  EXPECT_EQ(Sketch(Generate(table, 3, -7, kWide, LineOf(3))), R"(
.............:.......*...
.............:.......*...
*************************
.............:.......*...
...       #+ =n+  w .*...
... .#... .#.:. .#. .*...
#   #+    #+    #+  #=  #
...#. ...#.h.:.#.b.#.*...
...+#   i+t # c+r #+.*...
...a.#...#.#.:.e.#.e.*...
... n+. s+ +o=w+o+  .*...
.............:.......*...
.............:.......*...
)");
  EXPECT_EQ(Sketch(Generate(table, 9, 2026, 4.0f / 3, LineOf(9))), R"(
.........:.................:.
.........:.................:.
:::::::::::::::::..........:.
.........:.................:.
.....  +       +  t+      .:.
..... . .:.....r... ..... .:.
..... . .:..... ... ..... .:.
..... .#.:.....#...#..... .:.
.....+#         a   n d  +.:.
.....#. .:.....#...#..... .:.
#       #      +  e+    # # #
.....#.#.:..... ... .....l.:.
.....+ + =.   a+o #+  e # .:.
.....t.#.:.....#... ..... .:.
..... . .:..... ... ..... .:.
.....p.s.:...*. ... .*... .:.
*****=* ******* ***=***** ***
..... .c.:...*. ... .*... .:.
.....  +  n  = +o #       .:.
.........:...*.......*.....:.
.........:...*.......*.....:.
)");
}

TEST_F(CityLevels, TheFirstWordLiesOnTheSolutionAndABlankTooManyIsAnEmptyWord) {
  // The open level has the same streets but no letters, so its solution path can still be read,
  // while that of the lettered level is empty. The line has two blanks in a row, which makes three
  // words with an empty one in the middle.
  const Level open = Generate(table, 9, 5, kWide), level = Generate(table, 9, 5, kWide, "été  b");
  ASSERT_EQ(level.words.size(), 3u);
  EXPECT_THAT(level.words[1].letterCells, IsEmpty());
  // Letters are counted as characters, not bytes: the accented word takes more than three bytes in
  // UTF-8 and still gets three cells.
  ASSERT_EQ(level.words[0].letterCells.size(), 3u);
  const TilePath solution = open.grid->GetSolutionPath();
  for (const Vec2i& cell : level.words[0].letterCells) {
    // A path holds pointers to the tiles of its own grid, so the cells are looked up in the open
    // level by their coordinates.
    EXPECT_THAT(solution, Contains(&(*open.grid)[cell]));
  }
  EXPECT_THAT(solution, testing::Not(Contains(&(*open.grid)[level.words[2].letterCells.at(0)])));
  EXPECT_GT(level.words[0].placement.leftEnd.y, level.words[2].placement.leftEnd.y);
}

TEST_F(CityLevels, ALineIsCutAtEveryBlankAndOnlyLettersLockTheExit) {
  // n blanks always cut a line into n + 1 words, also at its ends, so two blanks alone give three
  // empty words. The empty line is the exception and gives none.
  const struct {
    std::string_view line;
    std::vector<std::u32string> words;
  } cases[] = {
      {"ab cd", {U"ab", U"cd"}},
      {"ab  cd", {U"ab", U"", U"cd"}},
      {" ab ", {U"", U"ab", U""}},
      {"  ", {U"", U"", U""}},
      {"", {}},
  };
  for (const auto& c : cases) {
    Level level = Generate(table, 9, 5, kWide);
    Random random(1);
    // Called directly because Generate skips an empty line, and that case is wanted here.
    level.words = LayOutPoemLine(*level.grid, c.line, WordColumnOf(table, 9), random);
    std::vector<std::u32string> words;
    std::size_t letters = 0;
    for (const PlacedWord& word : level.words) {
      words.push_back(word.word);
      EXPECT_EQ(word.letterCells.size(), word.word.size()) << "\"" << c.line << "\"";
      letters += word.letterCells.size();
    }
    EXPECT_EQ(words, c.words) << "\"" << c.line << "\"";
    // The path is empty exactly when there are letters. A line of blanks has words but no letters,
    // and leaves the exit open.
    EXPECT_EQ(level.grid->GetSolutionPath().empty(), letters > 0) << "\"" << c.line << "\"";
    EXPECT_TRUE(CanBeFinished(level)) << "\"" << c.line << "\"" << Sketch(level);
  }
}

TEST_F(CityLevels, SlowSealingEndsAsTheQuickOneDoes) {
  const Level quick = Generate(table, 3, 8, kWide);
  // Made from the filled details of the quick level, so it has the same size and seed.
  Level slow{std::make_unique<NYCLevelGrid>(quick.grid->GridDetails()), {}};
  NYCLevelGrid& grid = *slow.grid;
  Random random(grid.GridDetails().Seed);
  grid.ChooseEntranceAndExit();
  // Takes the steps of generation one by one. The lanes are set up as an argument, hence before
  // the path is cut, and both draw from the one stream; drawing in another order would give other
  // streets than the quick level has.
  GenerateWalkablePath(grid, SetupFigutariveRowsAndColumns(grid, random), random);
  const Routine sealing = StartRoutine(owner, ConvertEdgeTilesWith3WallsTo4WallsRoutine(&grid, 0));
  // Sealing has started but must not be complete yet. Without this check a routine that did all
  // its work at once would pass as slow.
  EXPECT_NE(Sketch(slow), Sketch(quick));
  game.RunUntil([&] { return !sealing.IsRunning(); }, 10);
  EXPECT_EQ(Sketch(slow), Sketch(quick));

  // The next crossing after the entrance is the tile directly to its right, the same cell on which
  // CanBeFinished puts the block.
  EXPECT_EQ(FindNextCrossing(grid, grid.GetEntranceCoord()), &grid[grid.GetEntrance() + 1]);
  const TilePath aside = GetSidePathSpawnPositions(grid, random);
  ASSERT_FALSE(aside.empty());
  EXPECT_THAT(grid.GetSolutionPath(), testing::Not(Contains(aside.front())));
}

TEST(CityTable, RefusesWhatCannotBePlayed) {
  // Wraps one level and the remaining keys in a whole table. The result is dropped, as what
  // matters is whether reading throws.
  const auto read = [](const std::string& level, const std::string& rest) {
    FromJson<NYCityLevelData>(Json::Parse("{\"levels\": [{" + level + "}], " + rest + "}"));
  };
  const std::string rows = R"("RowsMinMax": [5, 9])";
  // One scenario for each pairing of red or blue with rows or columns. A lane starts with one car
  // more than its maximum, so each lane here holds 8: the 112 cars below are 14 lanes, and the 304
  // further down are 38.
  const std::string fourTimesSeven =
      R"("CarScenarios": [{"MaxCarsPerLane": 7}, {"Horizontal": false, "MaxCarsPerLane": 7},
           {"LaneType": "FigurativeLaneBlue", "MaxCarsPerLane": 7},
           {"LaneType": "FigurativeLaneBlue", "Horizontal": false, "MaxCarsPerLane": 7}])";
  // Values at or just inside the limits. A maximum of -1 is allowed because it comes to -1 + 1 = 0
  // cars, and most extreme floats pass where a number is merely compared with a chance.
  for (const std::string& level :
       {std::string(R"("Rows": 2, "RowPercentage": 1)"), std::string(R"("Rows": 51)"),
        std::string(R"("CarScenarios": [{"CarSpeed": 59}])"),
        std::string(R"("CarScenarios": [{"CarSpeed": -3.4028234663852886e38}])"),
        std::string(R"("CarScenarios": [{"MaxCarsPerLane": -1}])"),
        std::string(R"("FigurativeOverlapPercentage": -3.4028234663852886e38)"),
        std::string(R"("FigurativeBlackColumnPercentage": -3.4028234663852886e38,
                       "FigurativeBlackRowPercentage": 3.4028234663852886e38,
                       "FigurativeBlackOvergrownColumnPercentage": -3.4028234663852886e38,
                       "FigurativeBlackOvergrownRowPercentage": 3.4028234663852886e38)"),
        // A scenario may ask for many cars where it has few lanes: 63 on two red rows.
        std::string(R"("Rows": 9, "CarScenarios": [{"MaxCarsPerLane": 30}])"),
        std::string(R"("LaneBuildingScenarios": [{"ProgressStart": 1, "ProgressEnd": 0}])"),
        std::string(R"("LaneBuildingScenarios": [{"ProgressEnd": -3.4028234663852886e38}])"),
        // 112 cars.
        R"("Rows": 31, )" + fourTimesSeven}) {
    EXPECT_NO_THROW(read(level, rows)) << level;
  }
  // Values just past the limits. The two scenarios in one list are refused together because both
  // leave lane type and direction at their defaults and so speak for the same lanes.
  for (const std::string& level :
       {std::string(R"("Rows": 1)"), std::string(R"("RowPercentage": 1.1)"),
        std::string(R"("FigurativeBlueColumnPercentage": -0.1)"),
        std::string(R"("LaneBuildingScenarios": [{"ProgressEnd": 2}])"),
        std::string(R"("LaneBuildingScenarios": [{"ProgressStart": -0.1}])"),
        // Fewer than none would leave room in the count for the cars of another lane.
        std::string(R"("CarScenarios": [{"MaxCarsPerLane": -2}, {"Horizontal": false}])"),
        std::string(R"("CarScenarios": [{"MaxCarsPerLane": 2147483647}])"),
        // A car that steps a cell a frame can skip the cell over which it fades.
        std::string(R"("CarScenarios": [{"CarSpeed": 60}])"),
        std::string(R"("CarScenarios": [{"LaneType": "Goal"}])"), std::string(R"("Rows": 53)"),
        std::string(R"("CarScenarios": [{}, {"CarSpeed": 4}])"),
        // 304 cars on a 21:9 screen, where three such levels would need 912 of the 400.
        R"("Rows": 51, "CameraState": "FullScreenStatic2D", )" + fourTimesSeven}) {
    EXPECT_THROW(read(level, rows), JsonError) << level;
  }
  // An empty level is fine by itself, so the refusal comes from the range of rows, whose ends must
  // differ.
  EXPECT_THROW(read("", R"("RowsMinMax": [9, 9])"), JsonError);
  // The values are in order here; what is lacking is the interval of level indices to which they
  // belong.
  EXPECT_THROW(read("", rows + R"(, "Distortions": [{"DistortionStartEndValue": [0, 1]}])"),
               JsonError);
}

TEST(CityTable, TheLastDistortionIntervalWins) {
  NYCityLevelData table;
  table.Distortions = {{{4, 8}, {0, 0.4f}, {1, 2}}, {{8, 8}, {-1, -1}, {3, 3}}};
  // Level 5 is a quarter of the way from 4 to 8, so the intensity is 0.25 * 0.4 = 0.1 and the
  // scale 1 + 0.25 = 1.25.
  EXPECT_FLOAT_EQ(table.DistortionOf(5).intensity, 0.1f);
  EXPECT_FLOAT_EQ(table.DistortionOf(5).scale, 1.25f);
  // Both intervals hold level 8 and the later one decides. It starts and ends at the same index,
  // so there is no width to divide by and its value must come out as given.
  EXPECT_EQ(table.DistortionOf(8).intensity, -1);
  // No interval reaches level 9, which leaves the scale at 1.
  EXPECT_EQ(table.DistortionOf(9).scale, 1);
  // An interval may reach from the least level index to the most.
  table.Distortions = {{{INT_MIN, INT_MAX}, {0, 1}, {1, 1}}};
  // The interval is 4294967295 wide, more than an int holds, and level 0 lies halfway along it.
  EXPECT_FLOAT_EQ(table.DistortionOf(0).intensity, 0.5f);
  // Values as far apart as floats go, whose difference is no float, are met between them.
  table = FromJson<NYCityLevelData>(Json::Parse(R"({"levels": [{}], "Distortions": [
      {"DistortionStartEndIndex": [0, 4],
       "DistortionStartEndValue": [-3.4028234663852886e38, 3.4028234663852886e38]}]})"));
  EXPECT_EQ(table.DistortionOf(0).intensity, -3.4028235e38f);
  EXPECT_EQ(table.DistortionOf(2).intensity, 0);
  EXPECT_EQ(table.DistortionOf(4).intensity, 3.4028235e38f);
  // Covers levels 1 and 3 as well, which the exact checks above leave out. Taking end minus start
  // as floats would give infinity here.
  for (int level = 0; level <= 4; ++level) {
    EXPECT_TRUE(std::isfinite(table.DistortionOf(level).intensity)) << level;
  }
}

TEST(CityStrip, LevelsLieSideBySideInSlotsAsWideAsTheScreen) {
  const NYCityLevelData table =
      TableOf({{.Rows = 9},
               {.SeedOverwrite = 42, .CameraState = CameraState::FullScreenStatic2D, .Rows = 9},
               {.Rows = 9}});
  LevelStrip strip(table);
  const auto summary = [&](int index) {
    const NYCGridDetails& details = strip.FillGridDetails(index, INT_MAX, kWide);
    return std::tuple(details.Cols, details.Rows, details.Pos.x, details.Seed);
  };
  // A seed is the game's seed plus the index, wrapping around: INT_MAX + 2 becomes INT_MIN + 1 for
  // level 2, while level 1 keeps its own 42. Level 1 is 17 columns wide and fills 18 to 34, so
  // level 2 begins at 35.
  EXPECT_EQ(summary(0), std::tuple(9, 9, 0, INT_MAX));
  EXPECT_EQ(summary(1), std::tuple(17, 9, 18, 42));
  EXPECT_EQ(summary(2), std::tuple(9, 9, 35, INT_MIN + 1));
  // Index 3 lies past the three levels of the table and still gets a level, with 11 rows instead
  // of 9.
  EXPECT_EQ(std::get<1>(summary(3)), 11);
}

TEST(CityStreets, SharesDecideTheLanesAndTheMiddleRowAlwaysStays) {
  const NYCityLevelData table = TableOf({{.Rows = 10,
                                          .ColumnPercentage = 1,
                                          .RowPercentage = 0,
                                          .FigurativeBlackOvergrownColumnPercentage = 0.5f}});
  const Level level = Generate(table, 0, 3, kWide);
  const NYCLevelGrid& grid = *level.grid;
  // The street share for rows is 0, and the middle row is laid all the same, so the level keeps a
  // way across.
  EXPECT_THAT(grid.horizontalWalkableLanes, ElementsAre(5));
  EXPECT_THAT(grid.verticalWalkableLanes, ElementsAre(3, 5, 7));
  ASSERT_EQ(grid.figurativeColumns.red.size(), 1u);
  ASSERT_EQ(grid.figurativeColumns.blue.size(), 1u);
  EXPECT_THAT(grid.figurativeColumns.black, IsEmpty());
  // The lane stays in the red list although its tiles are overgrown: the lists tell how a lane was
  // chosen, the state what was laid.
  EXPECT_EQ(grid(grid.figurativeColumns.red[0], 0).state,
            NonWalkable | FigurativeLaneBlackOvergrown);
  EXPECT_EQ(grid(grid.figurativeColumns.blue[0], 0).state, NonWalkable | FigurativeLaneBlue);
  EXPECT_EQ(grid.Crossings().size(), 4u);  // Two red rows and two blue ones.
  EXPECT_EQ(grid.walkableTiles.size(), 11u) << "the stubs above and below are sealed";
  EXPECT_EQ(grid(3, 0).state, NonWalkableLane);
}

// The cars that a level's traffic starts with are counted against the stock before the level is
// laid. At the ends of their ranges the count holds every car of the lanes laid; a street share
// above 1, or a red share below 0, gives it fewer lanes than none, and the cars of the other lanes
// pass the stock unseen.
TEST(CityStreets, TheCarsCountedHoldEveryCarOfTheLanesLaidOnlyWithinTheShares) {
  const auto carsLaid = [](const NYCLevelGrid& grid) {
    std::int64_t cars = 0;
    for (const CarScenario& scenario : grid.GridDetails().CarScenarios) {
      const FigurativeLanes& lanes =
          scenario.Horizontal ? grid.figurativeRows : grid.figurativeColumns;
      const auto& laid = scenario.LaneType == FigurativeLaneRed ? lanes.red : lanes.blue;
      // Widened before the 1 is added, so the sum is not made in int.
      cars += (std::int64_t{scenario.MaxCarsPerLane} + 1) * std::ssize(laid);
    }
    return cars;
  };
  struct Case {
    float streets, red, blue;
    bool within;
  };
  for (const Case& shares :
       {Case{0, 0, 0, true}, Case{1, 1, 1, true}, Case{0, 1, 0, true}, Case{1, 0, 1, true},
        Case{1.5f, 0.3f, 0.3f, false}, Case{0.3f, -0.5f, 0.3f, false}}) {
    // The details are set directly, past the reader, which would refuse shares outside 0 to 1.
    NYCGridDetails details{.Rows = 31,
                           .ColumnPercentage = shares.streets,
                           .RowPercentage = shares.streets,
                           .FigurativeRedColumnPercentage = shares.red,
                           .FigurativeRedRowPercentage = shares.red,
                           .FigurativeBlueColumnPercentage = shares.blue,
                           .FigurativeBlueRowPercentage = shares.blue};
    // Many cars on the lanes that a share beyond its range counts below none, one on the rest.
    const bool fewRows = shares.streets > 1;
    // A maximum of 132 makes 133 cars a lane and a maximum of 0 makes one, so a single lane
    // counted below none outweighs the others.
    details.CarScenarios = {
        {.Horizontal = true, .MaxCarsPerLane = fewRows ? 132 : 0},
        {.Horizontal = false, .MaxCarsPerLane = fewRows ? 0 : 132},
        {.LaneType = FigurativeLaneBlue, .MaxCarsPerLane = 0},
        {.LaneType = FigurativeLaneBlue, .Horizontal = false, .MaxCarsPerLane = 0}};
    for (const int seed : {1, 2, 3}) {
      const Level level = Generate(TableOf({details}), 0, seed, kWide);
      const NYCLevelGrid& grid = *level.grid;
      const std::int64_t counted = MostCarsAtTheStart(grid.GridDetails(), grid.Rows(), grid.Cols());
      if (shares.within) {
        EXPECT_GE(counted, carsLaid(grid)) << shares.streets << " " << shares.red;
      } else {
        EXPECT_LT(counted, carsLaid(grid)) << shares.streets << " " << shares.red;
      }
    }
  }
}

// A lane under construction is laid from its start to its builder's start; beyond its ends its
// cells would lie outside the grid.
TEST(CityStreets, ALaneIsLaidAsFarAsItsBuildersStartAtEitherEnd) {
  const auto generate = [](float start) {
    NYCGridDetails details{.Rows = 9, .FigurativeRedColumnPercentage = 1};
    details.LaneBuildingScenarios = {
        {.LaneType = FigurativeLaneRed, .IsColumn = true, .ProgressStart = start}};
    return Generate(TableOf({details}), 0, 1, kWide);
  };
  for (const float start : {0.0f, 1.0f}) {
    const Level level = generate(start);
    const NYCLevelGrid& grid = *level.grid;
    ASSERT_FALSE(grid.figurativeColumns.red.empty());
    const Vec2i top(grid.figurativeColumns.red[0], grid.Rows() - 1);
    // From 1 the builder starts at the top and the whole column is already red; from 0 the top
    // cell is still bare.
    EXPECT_EQ(HasAny(grid[top].state, FigurativeLaneRed), start == 1) << start;
    // A lane is listed as unfinished at either end, even when its builder starts where the lane is
    // complete.
    ASSERT_EQ(grid.unfinishedLanes.size(), grid.figurativeColumns.red.size());
  }
  EXPECT_THROW(generate(1.5f), std::out_of_range);
}

TEST(CityStreets, WordsGoInTheWidestBlocksOrOnTheRight) {
  const auto grid =
      Streets({9, 5}, {{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}},
                       {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}}});
  // The street column at x = 6 leaves 6 cells on its left and 2 on its right, and the street row
  // at y = 2 cuts each side into two blocks of two rows.
  EXPECT_THAT(CaculateRectsBetweenLanes(*grid, WordColumn::Widest),
              ElementsAre(CellRect{0, 0, 6, 2}, CellRect{0, 3, 6, 2}));
  EXPECT_THAT(CaculateRectsBetweenLanes(*grid, WordColumn::RightSide),
              ElementsAre(CellRect{7, 0, 2, 2}, CellRect{7, 3, 2, 2}));

  const WordPlacement shrunk = PlaceWord(*grid, {1, 1, 4, 3}, 6);
  // Six letters in four cells shrink to 4/6, start at the left edge and are centred in height: 1 +
  // 3 / 2 = 2.5.
  EXPECT_FLOAT_EQ(shrunk.scale, 4.0f / 6);
  EXPECT_EQ(shrunk.leftEnd, Vec2(1, 2.5f));
  // Three letters in four cells keep their size and start on a whole cell, leaving the spare one
  // on the left. In both blocks the word takes the row next to the street at y = 2, centred at 1.5
  // below it and at 3.5 above it.
  EXPECT_EQ(PlaceWord(*grid, {1, 0, 4, 2}, 3).leftEnd, Vec2(2, 1.5f));
  EXPECT_EQ(PlaceWord(*grid, {1, 3, 4, 2}, 3).leftEnd, Vec2(2, 3.5f));
}

TEST(CitySlide, PassesBendsAndShortBranchesButStopsAtCrossings) {
  const auto grid =
      Streets({7, 5}, {{{0, 1}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}},
                       {{1, 1}, {1, 0}},
                       {{4, 2}, {4, 3}, {4, 4}}});
  // The slide passes the one-cell branch at (1, 1), follows the bend at (2, 1) and stops at (4,
  // 2), where the branch is two cells long.
  EXPECT_EQ(TraceSlide(*grid, {0, 1}, Side::Right).back(), Vec2i(4, 2));
  EXPECT_EQ(TraceSlide(*grid, {4, 2}, Side::Up).back(), Vec2i(4, 4));
  EXPECT_THAT(TraceSlide(*grid, {4, 2}, Side::Down), IsEmpty());
  EXPECT_EQ(TraceSlide(*grid, {4, 2}, Side::Left).back(), Vec2i(1, 1)) << "only stubs are left";
  EXPECT_TRUE(LookAhead(*grid, {1, 1}, Side::Left).deadEnd);
  // The tile opens towards (1, 1) above it, and the answer is the step from there down into the
  // dead end.
  EXPECT_EQ((*grid)(1, 0).GetGapDirectionFor3WalledTile(), Vec2i(0, -1));

  EXPECT_EQ(DirectionOf(GetSwipe({0.5f, 0.86f}, 0.85f)), Side::Up);
  // This vector has length 1 and neither part reaches 0.85 in size, so it is no clear swipe along
  // an axis and comes out as Right.
  EXPECT_EQ(DirectionOf(GetSwipe({-0.6f, 0.8f}, 0.85f)), Side::Right);
  EXPECT_EQ(DirectionOf(GetSwipe({-9, 1}, 0.85f)), Side::Left);
}

// The least that the path finders need from a cell: whether it can be entered with the given
// strength. The cell one comes from plays no part here.
struct Ground {
  bool IsReachable(const Ground&, int strength) const { return strength >= height; }
  int height = 0;
};

TEST(CityPathFinder, FindsTheShortestWayThatTheCellsAllow) {
  AiGridData<Ground> field(5, 5);
  // A wall at x = 2 with its one gap at y = 4. With strength 0 the way is 4 up, 4 across and 4
  // down, which is 12 steps and 13 cells with both ends counted.
  for (int y = 0; y < 4; ++y) field(2, y).height = 1;
  ManhattanAStarSolver<Ground, int> straight(field);
  EXPECT_EQ(straight.Search({0, 0}, {4, 0}, 1).size(), 5u);
  EXPECT_EQ(straight.Search({0, 0}, {4, 0}, 0).size(), 13u);
  EXPECT_THAT(straight.Search({0, 0}, {2, 0}, 0), IsEmpty());
  // A search that ends where it starts answers that one cell, even though strength 0 could not
  // enter it.
  EXPECT_THAT(straight.Search({2, 0}, {2, 0}, 0), ElementsAre(&field(2, 0)));
  // With eight neighbours, 4 steps lead to the gap and 4 back down. That takes diagonal steps past
  // the corner of the wall; without them it would be 11 cells.
  EXPECT_EQ((SpatialAStar<Ground, int>(field, 8).Search({0, 0}, {4, 0}, 0).size()), 9u);
}

TEST(CityPathFinder, TheQueueFollowsAChangedKey) {
  struct Item {
    bool operator<(const Item& other) const { return key < other.key; }
    int key, Index = -1;
  };
  Item items[] = {{5}, {3}, {8}, {3}};
  PriorityQueue<Item> queue;
  for (Item& item : items) queue.Push(item);
  items[2].key = 1;
  // The queue cannot notice that a key changed from outside, so it must be told before the next
  // Pop. The item then moves from last to first, and the two equal keys both remain.
  queue.Update(items[2]);
  for (const int key : {1, 3, 3, 5}) EXPECT_EQ(queue.Pop().key, key);
  EXPECT_THROW(queue.Pop(), std::out_of_range);
}

}  // namespace

}  // namespace vlmr::DarIrovUved
