// A level's painting of any size within its range hangs in view, clear of the controls around it,
// and is played by touch; its size and the stray of its lines leave the level as it was.
#include <gmock/gmock.h>

#include <random>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_file.h"
#include "galleries/composition/view/painting_background.h"
#include "tests/galleries/composition/composition_player.h"
#include "tests/support/data_change.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Vec2i kWide{1280, 720}, kTall{720, 1560};

// The third level, the first whose painting keeps the row's size.
constexpr int kLevel = 2;
constexpr auto kRow = R"({"Cols": 5, "Rows": 5, "CanKillWhite": false,
   "NrOfMoves": 3, "Moves": ["Right", "Down"]})";
// The finest painting, the most moves, and indicators that are tapped.
constexpr auto kChosenMoves =
    R"("Cols": 11, "Rows": 11, "ChooseYourOwnMoveMode": true, "NrOfMoves": 30,
       "Moves": ["Down", "Right", "AroundRed", "Blue", "UpDown", "Yellow"])";

struct Case {
  std::string row;
  Vec2i window;
};

bool InWindow(Vec2 point, Vec2i window) {
  return point.x >= 0 && point.y >= 0 && point.x <= window.x && point.y <= window.y;
}

// The painting's area on the screen.
Rect OnScreen(const CompRGBPaintingView& view, Vec2i window) {
  const CompRGBPaintingModel& model = view.Controller()->PaintingModel();
  const Vec3 middle = view.Object().Position();
  const Vec3 half{model.WorldWidth() / 2, model.WorldHeight() / 2, 0};
  const Vec3 corners[] = {Camera::Main()->WorldToScreen(middle - half),
                          Camera::Main()->WorldToScreen(middle + half)};
  for (const Vec3& corner : corners) EXPECT_TRUE(InWindow(corner, window)) << corner.x;
  return Rect::FromMinMax(glm::min(Vec2(corners[0]), Vec2(corners[1])),
                          glm::max(Vec2(corners[0]), Vec2(corners[1])));
}

// Into the gallery by touch, which reports nothing, and up to the moment at which the level takes
// a move.
ZandrelManager& ReachTheLevel(MuseumDriver& game, int level = kLevel) {
  game.Use(PointerDevice::Touch);
  game.Enter(GalleryType::TheStyle);
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  CompositionPlayer::Manager().GoToLevel(level);
  CompositionPlayer(game).ReachLevel();
  return CompositionPlayer::Manager();
}

TEST(CompositionPaintingSize, APaintingOfAnySizeInItsRangeHangsInViewAndPlaysByTouch) {
  const std::string chosen = kChosenMoves;
  const Case cases[] = {
      {R"({"Cols": 5, "Rows": 5, "LineOffsetCellSizeMultplier": 2,
           "NrOfMoves": 3, "Moves": ["Right", "Down"]})",
       kWide},
      // Of 4 points; with 5 its cells would leave a plane between two lines half a pixel in the
      // least window.
      {R"({"Cols": 4, "Rows": 5, "WorldWidth": 0.5, "NrOfMoves": 3, "Moves": ["Right", "Down"]})",
       kWide},
      {R"({"WorldWidth": 5.2, "WorldHeight": 5.5, )" + chosen + "}", kWide},
      {R"({"WorldWidth": 5.2, "WorldHeight": 5.5, )" + chosen + "}", kTall},
      // The least for 11 points and the file's lines, whose cells are a pixel of the least window
      // wider than they are.
      {R"({"WorldWidth": 1.4042, "WorldHeight": 1.4042, )" + chosen + "}", kWide},
      {R"({"WorldWidth": 1.4042, "WorldHeight": 1.4042, )" + chosen + "}", kTall},
      {R"({"Cols": 3, "Rows": 3, "WorldWidth": 0.31, "WorldHeight": 0.31,
           "NrOfMoves": 1, "Moves": ["Down"]})",
       kWide},
  };
  for (const auto& [row, window] : cases) {
    SCOPED_TRACE(fmt::format("{} in {}x{}", row, window.x, window.y));
    const DataFileStandIn standIn = DataChange{"levels/composition.json", kRow, row}.StandIn();
    MuseumDriver game({.size = window, .frameTime = 1.0f / 30});
    ZandrelManager& manager = ReachTheLevel(game);
    CompositionPlayer player(game);
    game.RunFor(1);  // Until the indicators have come in.

    // Cell for cell the level that the row builds at the canvas's size.
    CompRGBPuzzleSetupData canvasSized = manager.LevelSetupData();
    canvasSized.WorldWidth = 5;
    canvasSized.WorldHeight = 5;
    canvasSized.LineOffsetCellSizeMultplier = 1;
    Random random;
    const auto twin =
        Puzzle::Create(canvasSized, WrappingAdd(kLevel, manager.GameSeed()), random, {}, 1);
    ASSERT_TRUE(twin);
    EXPECT_EQ(manager.CurrentPuzzle()->Solution().PaintingModel(),
              twin->Solution().PaintingModel());

    const Rect target = OnScreen(*manager.paintings.solution, window);
    const Rect painting = OnScreen(*manager.paintings.player, window);
    std::vector<Rect> controls;
    for (const auto& icon : manager.moveIndicators->Icons())
      controls.push_back(game.ScreenRect(*icon));
    for (const char* path : {"UndoButton", "RestartButton", "MoveCounters", "Caption"}) {
      controls.push_back(game.ScreenRect(path));
    }
    for (const Rect& area : {target, painting}) {
      for (const Rect& control : controls) {
        EXPECT_FALSE(area.Overlaps(control))
            << area.x << "," << area.y << " " << area.width << "x" << area.height << " over "
            << control.x << "," << control.y << " " << control.width << "x" << control.height;
      }
    }
    EXPECT_FALSE(target.Overlaps(painting));
    player.Solve();  // By touch, as the hints would play it.
    game.RunFor(0.1);
    EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
  }
}

using Thickness = decltype(CompRGBVisualSetupData::LineThicknessWorldSpace);
using Points = decltype(CompRGBPuzzleSetupData::Cols);

const DataChange kThickest{"settings/composition_lines.json", R"("LineThicknessWorldSpace": 0.11)",
                           fmt::format(R"("LineThicknessWorldSpace": {})", Thickness::kMost)};

// The least window the game opens, in which a painting's unit is fewest pixels.
constexpr Vec2i kSmallest{480, 360};

// Of the planes one cell across between two lines, the least that each shows of its own colour:
// pixels within it lighter than the dark lines, for each whole pixel of its length beside the
// lines, each of which a line a pixel wide crosses wherever it falls. At 1 or more, each shows a
// line of its colour at least a pixel wide, which a player can tell and tap; this is what "a plane
// shows" means here.
float LeastShownOfAPlaneOfOneCell(const MuseumDriver& game, const CompRGBPaintingView& view) {
  const Bitmap picture = game.Screenshot();
  const CompRGBPaintingModel& model = view.Controller()->PaintingModel();
  const Camera& camera = *Camera::Main();
  const auto onScreen = [&](Vec3 world) { return Vec2(camera.WorldToScreen(world)); };
  const float pixelsPerUnit = Distance(onScreen({}), onScreen({1, 0, 0}));
  const float turn = model.IsCounterComposition() ? kSquareRootOfTwo : 1;
  const float line = view.LineThicknessWorldSpace() * turn * pixelsPerUnit;
  float least = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < view.Planes().size(); ++i) {
    const std::vector<Vec2i>& points = model.planes.at(i).PlanePoints();
    const auto [lowX, highX] = std::ranges::minmax(points, {}, &Vec2i::x);
    const auto [lowY, highY] = std::ranges::minmax(points, {}, &Vec2i::y);
    const Vec2i low{lowX.x, lowY.y}, high{highX.x, highY.y};
    const bool rectangle =
        points.size() == 4 && std::ranges::all_of(points, [&](Vec2i point) {
          return (point.x == low.x || point.x == high.x) && (point.y == low.y || point.y == high.y);
        });
    // Across one cell, with a line on either side: the frame of a plain painting has none.
    const bool acrossX = high.x - low.x == 1, acrossY = high.y - low.y == 1;
    const bool between =
        model.IsCounterComposition() || (acrossX ? low.x > 0 && high.x < model.Width() - 1
                                                 : low.y > 0 && high.y < model.Height() - 1);
    if (!rectangle || !(acrossX || acrossY) || !between) continue;

    std::array<Vec2, 4> corners;
    const SceneObject& canvas = *view.Planes()[i]->Parent();
    const Vec2i order[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (int k = 0; k < 4; ++k) {
      const Vec2 local = model.Centered(model.GetLocalPosPoint(order[k]));
      corners[k] = onScreen(canvas.ToWorld({local, 0}));
    }
    const auto inside = [&](Vec2 point) {
      float sign = 0;
      for (int k = 0; k < 4; ++k) {
        const Vec2 edge = corners[(k + 1) % 4] - corners[k], to = point - corners[k];
        const float cross = edge.x * to.y - edge.y * to.x;
        if (sign * cross < 0) return false;
        if (sign == 0) sign = cross;
      }
      return true;
    };
    Vec2 most{0}, lowest{1e9f};
    for (const Vec2& corner : corners) {
      lowest = glm::min(lowest, corner);
      most = glm::max(most, corner);
    }
    int shown = 0;
    for (int y = std::max(0, static_cast<int>(lowest.y)); y <= most.y && y < picture.Height();
         ++y) {
      for (int x = std::max(0, static_cast<int>(lowest.x)); x <= most.x && x < picture.Width();
           ++x) {
        const Pixel pixel = picture.At(x, y);
        shown += inside({x + 0.5f, y + 0.5f}) && std::max({pixel.r, pixel.g, pixel.b}) > 100;
      }
    }
    const float length =
        std::max(Distance(corners[0], corners[1]), Distance(corners[1], corners[2]));
    least = std::min(least, static_cast<float>(shown) / std::max(1.0f, std::floor(length - line)));
  }
  return least;
}

void ExpectEveryPlaneShows(const MuseumDriver& game, const CompRGBPaintingView& view) {
  const float least = LeastShownOfAPlaneOfOneCell(game, view);
  EXPECT_LT(least, std::numeric_limits<float>::max()) << "no plane of one cell between lines";
  EXPECT_GE(least, 1);
}

// The thickest lines on the finest painting, which a level, a level of the first chapter on its
// smaller canvas and a chapter's title all draw: each plane shows in the least window and in a wide
// and an upright one, and the level is played by touch. Beyond, lines of the first chapter's cells
// hide a plane (CellsNarrowerThanTheLinesAreRefusedAtTheirRow draws them).
TEST(CompositionPaintingSize, TheThickestLinesOnTheFinestPaintingHideNoPlane) {
  const std::string finest = fmt::format(
      R"({{"Cols": {0}, "Rows": {0}, "NrOfMoves": 16, "Moves": ["Right", "Down", "Red", "Blue"]}})",
      Points::kMost);
  const std::string firstRow =
      R"({"Cols": 3, "Rows": 3, "CanKillWhite": false, "SeedOverwrite": 1,
   "NrOfMoves": 1, "Moves": ["Down"]})";
  const std::pair<int, DataChange> levels[] = {
      {0,
       {"levels/composition.json", firstRow.substr(0, firstRow.size() - 1),
        finest.substr(0, finest.size() - 1)}},
      {kLevel, {"levels/composition.json", kRow, finest}},
  };
  for (const Vec2i& window : {kSmallest, kWide, kTall}) {
    for (const auto& [level, row] : levels) {
      SCOPED_TRACE(fmt::format("level {} in {}x{}", level, window.x, window.y));
      const DataFileStandIn lines = kThickest.StandIn();
      const DataFileStandIn rows = row.StandIn();
      MuseumDriver game({.size = window, .frameTime = 1.0f / 30});
      game.Use(PointerDevice::Touch);
      game.Enter(GalleryType::TheStyle);
      EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
      game.RunFor(3.5);  // The first chapter's title, whose painting fills the window.
      ExpectEveryPlaneShows(game,
                            *game.Object("ChapterTitleStage/Painting").Get<CompRGBPaintingView>());

      CompositionPlayer player(game);
      ZandrelManager& manager = CompositionPlayer::Manager();
      manager.GoToLevel(level);
      player.ReachLevel();
      game.RunFor(1);
      ExpectEveryPlaneShows(game, *manager.paintings.solution);
      player.Solve();
      game.RunFor(0.1);
      EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
    }
  }
}

// The row's target drawn as a level draws it, without the table's checks: of its own seed, or of 1.
std::unique_ptr<Puzzle> DrawTarget(MuseumDriver& game, const CompRGBPuzzleSetupData& row) {
  const PaintingPair& paintings = CompositionPlayer::Manager().paintings;
  Random random;
  auto puzzle = Puzzle::Create(row, row.SeedOverwrite != -1 ? row.SeedOverwrite : 1, random,
                               {paintings.solution->AsHandle(), paintings.player->AsHandle()});
  paintings.solution->InitView(row, false);
  game.RunFor(0.1);
  return puzzle;
}

struct Bound {
  std::string lines;       // Their thickness.
  std::string form;        // Of the row.
  float least;             // Its size at the bound, for 11 points.
  float beyond;            // A size that leaves less than a pixel's line of a plane of one cell.
  std::string drawnWidth;  // Of the lines, as the report names it.
};

// A row whose cells leave less beside the lines than a plane of one cell needs to show is refused
// with one report at its place, and its size keeps its default; a row at that bound is built as
// written, shows every plane in the least window and in a wide and an upright one, and is played
// by touch; and a painting just beyond it, drawn all the same, hides a plane in the least window.
TEST(CompositionPaintingSize, CellsNarrowerThanTheLinesAreRefusedAtTheirRow) {
  const auto finest = [](std::string_view form, float width, float height) {
    return fmt::format(
        R"({{"Cols": 11, "Rows": 11, {}"WorldWidth": {}, "WorldHeight": {},
             "NrOfMoves": 16, "Moves": ["Right", "Down"]}})",
        form, width, height);
  };
  const std::string most = fmt::format("{}", Thickness::kMost);
  const std::string turned = R"("IsCounterComposition": true, )";
  // Plain, the least cell is the lines and a pixel of the least window, 0.030417; in a
  // counter-composition, the lines and 0.056.
  const Bound bounds[] = {
      {most, "", 3.9992f, 3.8f, most},
      {"0.11", "", 1.4042f, 1.3f, "0.11"},
      {"0.11", turned, 1.6601f, 1.5f, "0.15556349"},
      {most, turned, 4.2551f, 4.15f, "0.5225519"},
  };
  for (const auto& [thickness, form, least, beyond, drawnWidth] : bounds) {
    const DataFileStandIn lines = DataChange::Number("settings/composition_lines.json",
                                                     "LineThicknessWorldSpace", "0.11", thickness)
                                      .StandIn();
    for (const Vec2i& window : {kSmallest, kWide, kTall}) {
      SCOPED_TRACE(fmt::format("{}{} in {}x{}", form, least, window.x, window.y));
      const DataFileStandIn rows =
          DataChange{"levels/composition.json", kRow, finest(form, least, least)}.StandIn();
      std::unique_ptr<Puzzle> drawn;  // Outlives the game that draws it.
      MuseumDriver game({.size = window, .frameTime = 1.0f / 30});
      ZandrelManager& manager = ReachTheLevel(game, kLevel);
      CompositionPlayer player(game);
      game.RunFor(1);
      EXPECT_EQ(manager.LevelSetupData().WorldWidth, least);
      ExpectEveryPlaneShows(game, *manager.paintings.solution);
      player.Solve();
      game.RunFor(0.1);
      EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
      if (window != kSmallest) continue;

      CompRGBPuzzleSetupData row = manager.LevelSetupData();
      row.WorldWidth = beyond;
      row.WorldHeight = beyond;
      drawn = DrawTarget(game, row);
      ASSERT_TRUE(drawn);
      EXPECT_LT(LeastShownOfAPlaneOfOneCell(game, *manager.paintings.solution), 1);
    }

    SCOPED_TRACE(fmt::format("{}{} refused", form, beyond));
    const DataFileStandIn rows =
        DataChange{"levels/composition.json", kRow, finest(form, beyond, least)}.StandIn();
    MuseumDriver game({.size = kSmallest, .frameTime = 1.0f / 30});
    game.Enter(GalleryType::TheStyle);
    EXPECT_THAT(
        game.Log().TakeErrors(),
        ElementsAre(AllOf(
            StartsWith("levels/composition.json: Levels[2].WorldWidth: expected at least "),
            HasSubstr(fmt::format(" for 11 points, so that a cell shows beside lines of {} "
                                  "(LineThicknessWorldSpace in settings/composition_lines.json)",
                                  drawnWidth)),
            EndsWith(fmt::format("found {}; kept its default", beyond)))));
    EXPECT_EQ(CompRGBLevelData::Instance().Levels.at(kLevel).WorldWidth, 5);
  }

  // Under the file's lines, 0.11 thick, rows that leave a tenth of their cells beside them, as rows
  // were first held to, but less than a pixel in the least window: 0.4 of one at 1.2223 for 11
  // points, 0.77 at 1.3349. Built as they were, at their size and in their level's place, each
  // hides a plane there; each is now refused with one report a side and keeps its default. With 3
  // points, where no cell lies between two lines, a row that leaves a tenth of its cells beside
  // lines of 0.2 is built as ever, and played.
  for (const float side : {1.2223f, 1.3349f}) {
    SCOPED_TRACE(side);
    const DataFileStandIn rows =
        DataChange{"levels/composition.json", kRow, finest("", side, side)}.StandIn();
    MuseumDriver game({.size = kSmallest, .frameTime = 1.0f / 30});
    game.Enter(GalleryType::TheStyle);
    std::vector<std::string> reports;
    for (const char* field : {"WorldWidth", "WorldHeight"}) {
      reports.push_back(fmt::format(
          "levels/composition.json: Levels[2].{}: expected at least 1.4041699 for 11 points, so "
          "that a cell shows beside lines of 0.11 (LineThicknessWorldSpace in "
          "settings/composition_lines.json), found {}; kept its default",
          field, side));
    }
    EXPECT_EQ(game.Log().TakeErrors(), reports);
    CompRGBPuzzleSetupData& level = CompRGBLevelData::Instance().Levels.at(kLevel);
    EXPECT_EQ(level.WorldWidth, 5);
    level.WorldWidth = side;
    level.WorldHeight = side;
    CompositionPlayer player(game);
    ZandrelManager& manager = CompositionPlayer::Manager();
    manager.GoToLevel(kLevel);
    player.ReachLevel();
    game.RunFor(1);
    EXPECT_LT(LeastShownOfAPlaneOfOneCell(game, *manager.paintings.solution), 1);
  }
  const DataFileStandIn lines = DataChange::Number("settings/composition_lines.json",
                                                   "LineThicknessWorldSpace", "0.11", "0.2")
                                    .StandIn();
  const DataFileStandIn rows =
      DataChange{"levels/composition.json", kRow,
                 R"({"Cols": 3, "Rows": 3, "WorldWidth": 0.45, "NrOfMoves": 1, "Moves": ["Down"]})"}
          .StandIn();
  MuseumDriver game({.frameTime = 1.0f / 30});
  game.Use(PointerDevice::Touch);
  game.Enter(GalleryType::TheStyle);
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  CompositionPlayer player(game);
  ZandrelManager& manager = CompositionPlayer::Manager();
  manager.GoToLevel(kLevel);
  player.ReachLevel();
  EXPECT_EQ(manager.LevelSetupData().WorldWidth, 0.45f);
  player.Solve();
  game.RunFor(0.1);
  EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
}

// Never does a row that the check takes hide a plane: rows generated at their least size, plain
// and counter-compositions of 4 to 11 points under lines of any thickness in the range, whose
// targets hold a plane of one cell between lines, each show every plane of their target and of
// the painting that solves it in the least window, and are played by touch.
TEST(CompositionPaintingSize, NoRowAtItsLeastSizeHidesAPlane) {
  const DataFileStandIn rows =
      DataChange{"levels/composition.json", kRow,
                 R"({"Cols": 11, "Rows": 11, "NrOfMoves": 16, "Moves": ["Right", "Down"]})"}
          .StandIn();
  MuseumDriver game({.size = kSmallest, .frameTime = 1.0f / 30});
  ZandrelManager& manager = ReachTheLevel(game);
  CompositionPlayer player(game);
  std::mt19937 random(30);
  const auto any = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const auto anyOf = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int judged = 0; judged < 40;) {
    CompRGBPuzzleSetupData& row = CompRGBLevelData::Instance().Levels.at(kLevel);
    row.IsCounterComposition = anyOf(0, 1) == 1;
    row.Cols = row.IsCounterComposition ? 2 * anyOf(2, 5) + 1 : anyOf(4, 11);
    row.Rows = row.Cols;
    const float thickness = any(Thickness::kLeast, Thickness::kMost);
    CompRGBVisualSetupData::Instance().LineThicknessWorldSpace = thickness;
    // Just above the least that the check takes, found by halving.
    float low = 0.31f, high = 5.2f;
    for (int step = 0; step < 30; ++step) {
      const float side = (low + high) / 2;
      row.WorldWidth = side;
      row.WorldHeight = side;
      try {
        row.Validate();
        high = side;
      } catch (const std::exception&) {
        low = side;
      }
    }
    row.WorldWidth = high;
    row.WorldHeight = high;
    row.SeedOverwrite = anyOf(0, 99999);
    row.NrOfMoves = std::min(16, 2 * (row.Cols - 2));
    SCOPED_TRACE(fmt::format("{} points{} at {} under lines of {}, seed {}", row.Cols,
                             row.IsCounterComposition ? ", turned," : "", high, thickness,
                             row.SeedOverwrite));
    ASSERT_NO_THROW(row.Validate());
    if (high >= 5.2f) continue;  // The lines leave no size in the range.
    Random twin;
    while (!Puzzle::Create(row, row.SeedOverwrite, twin, {}, 1)) --row.NrOfMoves;
    game.Log().TakeErrors();
    manager.GoToLevel(kLevel);
    player.ReachLevel();
    game.RunFor(1);
    const float target = LeastShownOfAPlaneOfOneCell(game, *manager.paintings.solution);
    if (target == std::numeric_limits<float>::max()) continue;  // No plane between lines.
    ++judged;
    EXPECT_GE(target, 1);
    player.Solve();
    game.RunFor(0.5);  // Until the last line has been drawn.
    EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
    ExpectEveryPlaneShows(game, *manager.paintings.player);
  }
}

// A counter-composition generated at random, built and played as written in a window 480 across
// and so high, whatever the check says of its size: whether the check takes it, and the least that
// a plane of one cell between two lines shows of its target and of the painting that solves it.
struct Shown {
  bool accepted;
  float target, solved;
};
Shown PlayTurned(int points, float thickness, int seed, float side, int height) {
  const DataFileStandIn rows =
      DataChange{"levels/composition.json", kRow,
                 R"({"Cols": 11, "Rows": 11, "NrOfMoves": 16, "Moves": ["Right", "Down"]})"}
          .StandIn();
  MuseumDriver game({.size = {480, height}, .frameTime = 1.0f / 30});
  ZandrelManager& manager = ReachTheLevel(game);
  CompositionPlayer player(game);
  CompRGBVisualSetupData::Instance().LineThicknessWorldSpace = thickness;
  CompRGBPuzzleSetupData& row = CompRGBLevelData::Instance().Levels.at(kLevel);
  row.IsCounterComposition = true;
  row.Cols = points;
  row.Rows = points;
  row.WorldWidth = side;
  row.WorldHeight = side;
  row.SeedOverwrite = seed;
  row.NrOfMoves = 2 * (points - 2);
  bool accepted = true;
  try {
    row.Validate();
  } catch (const std::exception&) {
    accepted = false;
  }
  manager.GoToLevel(kLevel);
  player.ReachLevel();
  game.RunFor(1);
  const float target = LeastShownOfAPlaneOfOneCell(game, *manager.paintings.solution);
  player.Solve();
  game.RunFor(0.5);  // Until the last line has been drawn.
  EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
  return {accepted, target, LeastShownOfAPlaneOfOneCell(game, *manager.paintings.player)};
}

// A counter-composition's cells must leave 0.056 beside its lines. Over 4,800 rows generated at
// random, 5 to 11 points under lines over the whole range, some hid a plane where they left 0.055,
// in one of the two windows of the least scale, and none from 0.0555; these two did, and show every
// plane at the bound, where each is accepted.
TEST(CompositionPaintingSize, ACounterCompositionShowsItsPlanesAtTheBoundAndHidesOneJustBelow) {
  struct Row {
    int points;
    float thickness;
    int seed, height;
  };
  for (const Row& row : {Row{11, 0.23035379f, 97810, 360}, Row{9, 0.10772933f, 96151, 361}}) {
    SCOPED_TRACE(fmt::format("{} points under {}, seed {}", row.points, row.thickness, row.seed));
    const auto sideLeaving = [&](float beside) {
      return (row.thickness + beside) * static_cast<float>(row.points - 1);
    };
    const float atTheBound = sideLeaving(0.056f) + 1e-4f, below = sideLeaving(0.055f);
    const Shown shown = PlayTurned(row.points, row.thickness, row.seed, atTheBound, row.height);
    EXPECT_TRUE(shown.accepted);
    EXPECT_GE(shown.target, 1);
    EXPECT_GE(shown.solved, 1);
    EXPECT_LT(shown.target, std::numeric_limits<float>::max()) << "no plane of one cell";

    const Shown hidden = PlayTurned(row.points, row.thickness, row.seed, below, row.height);
    EXPECT_FALSE(hidden.accepted);
    EXPECT_LT(std::min(hidden.target, hidden.solved), 1);
  }
}

// Of the lines of a lozenge, the pixels that they change beyond the outer edge of the frame's
// strips: the painting as it is drawn, against it drawn without its lines.
int LinePixelsBeyondTheFrame(MuseumDriver& game, const CompRGBPaintingView& view) {
  const SceneObject& lozenge = *view.Background().Object().Find("Lozenge");
  const float half =
      kCanvasSide / kSquareRootOfTwo / 2 + lozenge.Find("Strip")->Get<SpriteRenderer>()->Size().y;
  std::array<Vec2, 4> corners;
  for (int k = 0; k < 4; ++k) {
    const Vec2 local = Rotated({half, half}, 90.0f * static_cast<float>(k));
    corners[k] = Vec2(Camera::Main()->WorldToScreen(lozenge.ToWorld({local, 0})));
  }
  // Both in a frame that takes no time, in which nothing else moves.
  game.SetFrameTime(0);
  game.RunFrames(1);
  const Bitmap drawn = game.Screenshot();
  for (const Handle<SceneObject>& line : view.Lines()) line->SetActive(false);
  game.RunFrames(1);
  const Bitmap bare = game.Screenshot();
  for (const Handle<SceneObject>& line : view.Lines()) line->SetActive(true);
  game.SetFrameTime(1.0f / 30);
  // Beyond an edge by more than a pixel, out of reach of its smoothing.
  const auto beyond = [&](Vec2 point) {
    float turn = 0;
    for (int k = 0; k < 4; ++k) {
      const Vec2 edge = corners[(k + 1) % 4] - corners[k], to = point - corners[k];
      turn += edge.x * to.y - edge.y * to.x > 0 ? 1 : -1;
    }
    for (int k = 0; k < 4; ++k) {
      const Vec2 edge = Normalized(corners[(k + 1) % 4] - corners[k]), to = point - corners[k];
      const float outwards = (edge.x * to.y - edge.y * to.x) * (turn > 0 ? -1 : 1);
      if (outwards > 1) return true;
    }
    return false;
  };
  int changed = 0;
  for (int y = 0; y < drawn.Height(); ++y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      const Pixel a = drawn.At(x, y), b = bare.At(x, y);
      changed += (a.r != b.r || a.g != b.g || a.b != b.b) && beyond({x + 0.5f, y + 0.5f});
    }
  }
  return changed;
}

// The ends of the thickest lines stay under the strips of the frame around a lozenge, in a
// counter-composition and in a diamond, on the canvas of 5 at its size and at the widest, and on
// the first chapter's of 4, in the target and in the player's painting once it is solved.
TEST(CompositionPaintingSize, TheEndsOfTheThickestLinesStayUnderTheFrame) {
  const DataFileStandIn lines = kThickest.StandIn();
  const std::string firstRow = R"({"Cols": 3, "Rows": 3, "CanKillWhite": false, "SeedOverwrite": 1,
   "NrOfMoves": 1, "Moves": ["Down"]})";
  for (const char* form : {"IsCounterComposition", "IsDiamond"}) {
    const auto rowOf = [form](std::string_view size) {
      return fmt::format(
          R"({{"Cols": 5, "Rows": 5, "CanKillWhite": false, "{}": true, {}
               "NrOfMoves": 3, "Moves": ["Right", "Down"]}})",
          form, size);
    };
    const std::string row = rowOf("");
    const std::pair<int, DataChange> levels[] = {
        {0,
         {"levels/composition.json", firstRow.substr(0, firstRow.size() - 1),
          row.substr(0, row.size() - 1)}},
        {kLevel, {"levels/composition.json", kRow, row}},
        {kLevel,
         {"levels/composition.json", kRow, rowOf(R"("WorldWidth": 5.2, "WorldHeight": 5.2,)")}},
    };
    for (const auto& [level, change] : levels) {
      SCOPED_TRACE(fmt::format("{} as level {}", form, level));
      const DataFileStandIn rows = change.StandIn();
      MuseumDriver game({.size = kWide, .frameTime = 1.0f / 30});
      ZandrelManager& manager = ReachTheLevel(game, level);
      CompositionPlayer player(game);
      game.RunFor(1);
      ASSERT_FALSE(manager.paintings.solution->Lines().empty());
      EXPECT_EQ(LinePixelsBeyondTheFrame(game, *manager.paintings.solution), 0);
      player.Solve();
      game.RunFor(0.1);
      EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
      EXPECT_EQ(LinePixelsBeyondTheFrame(game, *manager.paintings.player), 0);
    }
  }
}

// The first levels are drawn on the smaller canvas of 4 whatever their row's size, and are judged
// there. A counter-composition of 11 points as the first level, under lines that leave its cells
// there the 0.055 that a plane between its slanted lines needs, is built as written, shows every
// plane in the windows of the least scale and is played by touch. Under lines thicker it is
// refused with one report at its row and is built plain, which shows its planes and plays; drawn
// as written it hides a plane. Measured over the targets of 200 seeds, every plane shows under
// lines of 0.3452, and in a window of an odd height, which puts the painting half a pixel lower,
// those of 2 seeds, 27 among them, hide one from 0.3453.
TEST(CompositionPaintingSize, TheFirstLevelsAreJudgedOnTheirSmallerCanvas) {
  const std::string firstRow = R"({"Cols": 3, "Rows": 3, "CanKillWhite": false, "SeedOverwrite": 1,
   "NrOfMoves": 1, "Moves": ["Down"])";
  const std::string turned = R"({"Cols": 11, "Rows": 11, "IsCounterComposition": true,
   "SeedOverwrite": 27, "NrOfMoves": 16, "Moves": ["Right", "Down"])";
  const DataFileStandIn rows = DataChange{"levels/composition.json", firstRow, turned}.StandIn();
  // Of the least scale, as the least window is.
  constexpr Vec2i kHalfAPixelLower{kSmallest.x, kSmallest.y + 1};
  struct Lines {
    const char* thickness;
    Vec2i window;
    const char* drawnWidth;  // As the report names it; none where the row is built as written.
  };
  const Lines cases[] = {{"0.345", kSmallest, nullptr},
                         {"0.345", kHalfAPixelLower, nullptr},
                         {"0.3453", kHalfAPixelLower, "0.48832792"}};
  for (const auto& [thickness, window, drawnWidth] : cases) {
    SCOPED_TRACE(fmt::format("{} in {}x{}", thickness, window.x, window.y));
    const bool refused = drawnWidth != nullptr;
    const DataFileStandIn lines = DataChange::Number("settings/composition_lines.json",
                                                     "LineThicknessWorldSpace", "0.11", thickness)
                                      .StandIn();
    std::unique_ptr<Puzzle> drawn;  // Outlives the game that draws it.
    MuseumDriver game({.size = window, .frameTime = 1.0f / 30});
    game.Use(PointerDevice::Touch);
    game.Enter(GalleryType::TheStyle);
    const std::vector<std::string> report = {fmt::format(
        "levels/composition.json: Levels[0].IsCounterComposition: expected false on the first "
        "levels' canvas of 4 for 11 points, so that a cell shows beside lines of {} "
        "(LineThicknessWorldSpace in settings/composition_lines.json), found true; kept its "
        "default",
        refused ? drawnWidth : "")};
    EXPECT_EQ(game.Log().TakeErrors(), refused ? report : std::vector<std::string>());
    CompositionPlayer player(game);
    ZandrelManager& manager = CompositionPlayer::Manager();
    manager.GoToLevel(0);
    player.ReachLevel();
    game.RunFor(1);
    EXPECT_EQ(manager.LevelSetupData().IsCounterComposition, !refused);
    EXPECT_EQ(manager.LevelSetupData().WorldWidth, kSmallPaintingSide);
    ExpectEveryPlaneShows(game, *manager.paintings.solution);
    player.Solve();
    game.RunFor(0.5);  // Until the painting, which dips at each tap, is whole again.
    EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
    ExpectEveryPlaneShows(game, *manager.paintings.player);
    if (!refused) continue;

    CompRGBPuzzleSetupData row = manager.LevelSetupData();
    row.IsCounterComposition = true;
    drawn = DrawTarget(game, row);
    ASSERT_TRUE(drawn);
    EXPECT_LT(LeastShownOfAPlaneOfOneCell(game, *manager.paintings.solution), 1);
  }
}

// The thinnest lines, and 0, which is refused and keeps its default.
TEST(CompositionPaintingSize, LinesOfAnyThicknessInTheRangeArePlayedByTouch) {
  for (const char* thickness : {"0.001", "0"}) {
    SCOPED_TRACE(thickness);
    const DataFileStandIn standIn = DataChange::Number("settings/composition_lines.json",
                                                       "LineThicknessWorldSpace", "0.11", thickness)
                                        .StandIn();
    MuseumDriver game({.frameTime = 1.0f / 30});
    game.Use(PointerDevice::Touch);
    game.Enter(GalleryType::TheStyle);
    const std::vector<std::string> refused = {fmt::format(
        "settings/composition_lines.json: LineThicknessWorldSpace: expected a number from 0.001 to "
        "{}, found 0; kept its default",
        Thickness::kMost)};
    EXPECT_EQ(game.Log().TakeErrors(),
              thickness == std::string("0") ? refused : std::vector<std::string>());
    CompositionPlayer player(game);
    CompositionPlayer::Manager().GoToLevel(kLevel);
    player.ReachLevel();
    player.Solve();
    game.RunFor(0.1);
    EXPECT_EQ(CompositionPlayer::Manager().CurrentPhase(), CompositionPlayer::Phase::Solved);
  }
}

// Numbers that change only how a level looks or sounds, or that nothing reads: any is read
// without a report, and the level is built as ever and played by touch.
TEST(CompositionPaintingSize, NumbersThatNothingPlayedHangsOnTakeAnyValue) {
  const DataChange changes[] = {
      // A line that would take no finite time is drawn at once, as is one at a speed below 0.
      {"settings/composition_lines.json", R"("LineAppearSpeed": 10)", R"("LineAppearSpeed": 0)"},
      {"settings/composition_lines.json", R"("LineAppearSpeed": 10)",
       R"("LineAppearSpeed": 1e-45)"},
      {"settings/composition_lines.json", R"("LineAppearSpeed": 10)", R"("LineAppearSpeed": -3)"},
      {"settings/composition_lines.json", R"("LineAppearSpeed": 10)", R"("LineAppearSpeed": 1e30)"},
      {"settings/composition_visuals.json", R"("FillerDuration": 0.42)", R"("FillerDuration": -1)"},
      // Keys of any finite numbers: the fill overshoots as far as they say, and ends on the last.
      {"settings/composition_visuals.json", R"({"Time": 0, "Value": 0, "Slope": 1.6})",
       R"({"Time": -700, "Value": -1e30, "Slope": 3e38})"},
      {"settings/composition_visuals.json", R"({"Time": 1, "Value": 1, "Slope": 0.3})",
       R"({"Time": 1e30, "Value": 1, "Slope": -3e38})"},
      {"settings/composition_visuals.json", R"("StartRadius": 5)", R"("StartRadius": -100)"},
      {"settings/composition_visuals.json", R"("EndRadius": 0)", R"("EndRadius": 1e9)"},
      {"settings/composition_debug.json", R"("StartRoom": 0)", R"("StartRoom": -5)"},
      {"LevelData/data.json", R"({"NrOfPlanes": 2})", R"({"NrOfPlanes": -2147483648})"},
      // The music takes the chapter's at 0 or less, and its most beyond it.
      {"levels/composition.json", kRow,
       R"({"Cols": 5, "Rows": 5, "CanKillWhite": false, "OverrideNiveauForMusic": -7,
           "NrOfMoves": 3, "Moves": ["Right", "Down"]})"},
      {"levels/composition.json", kRow,
       R"({"Cols": 5, "Rows": 5, "CanKillWhite": false, "OverrideNiveauForMusic": 2147483647,
           "NrOfMoves": 3, "Moves": ["Right", "Down"]})"},
  };
  for (const DataChange& change : changes) {
    SCOPED_TRACE(change.to);
    const DataFileStandIn standIn = change.StandIn();
    MuseumDriver game({.frameTime = 1.0f / 30});
    ZandrelManager& manager = ReachTheLevel(game);
    CompositionPlayer player(game);
    Random random;
    const auto twin = Puzzle::Create(manager.LevelSetupData(),
                                     WrappingAdd(kLevel, manager.GameSeed()), random, {}, 1);
    ASSERT_TRUE(twin);
    EXPECT_EQ(manager.CurrentPuzzle()->Solution().PaintingModel(),
              twin->Solution().PaintingModel());
    player.Solve();
    game.RunFor(0.1);
    EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
    EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  }
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
