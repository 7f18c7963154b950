#include <gmock/gmock.h>

#include <fmt/format.h>

#include <regex>

#include "engine/audio/sound_probe.h"
#include "engine/localisation/localization.h"
#include "engine/storage/data_file.h"
#include "engine/storage/save_library.h"
#include "engine/ui/image.h"
#include "galleries/city_grid/play/debug_controls.h"
#include "galleries/city_grid/rules/camera_shots.h"
#include "galleries/city_grid/view/hint_card.h"
#include "galleries/city_grid/view/letter.h"
#include "galleries/city_grid/view/pools.h"
#include "galleries/city_grid/view/visual_setup_data.h"
#include "galleries/city_grid/view/wall_lines.h"
#include "shell/save/save_load_keys.h"
#include "tests/galleries/city_grid/city_grid_player.h"
#include "tests/support/museum_driver.h"
#include "tests/support/pixels.h"

namespace vlmr::DarIrovUved {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kCity = GalleryType::DarIrovUved;
constexpr float kCoarseFrame = 0.07f;  // One step of the block.

class City : public testing::Test {
 protected:
  explicit City(DriverOptions options = {}) : game(std::move(options)) {
    game.Enter(kCity);
    game.Use(PointerDevice::Touch);
    game.RunFor(0.5);
  }

  NYCGameManager& Manager() { return bot.Manager(); }
  void Open(int level) {
    Manager().GoToLevel(level);
    game.RunFrames();
  }
  Vec2 Street() const { return Vec2(Service<Display>().Size()) * Vec2(0.5f, 0.7f); }
  int TrailLength() const {
    return static_cast<int>(std::ranges::count_if(bot.Grid(), &NYCTile::IsOnTrail));
  }
  Sprite PictureOf(int level) {
    return Manager().progressionManager->GetPaintingLocalData(level)->PaintingSprite->GetSprite();
  }
  std::vector<std::string> TextsIn(std::string_view path) const {
    std::vector<std::string> texts;
    for (const Text* text : game.Object(path).GetAllInChildren<Text>())
      texts.push_back(text->GetText());
    return texts;
  }
  int CarsOnTheRoad() const { return static_cast<int>(TheWorld().FindAll<CarBehaviour>().size()); }

  MuseumDriver game;
  CityGridPlayer bot{game};
};

class CityStretch : public City, public testing::WithParamInterface<int> {};

TEST_P(CityStretch, IsPlayedBySwipesAndEachLevelIsPhotographed) {
  game.SetFrameTime(kCoarseFrame);
  Open(GetParam());
  for (int level = GetParam(); level < std::min(GetParam() + 7, 26); ++level) {
    ASSERT_EQ(bot.Level(), level);
    ASSERT_EQ(Manager().pickupsRemainingCount.Value() > 0, level >= 2);
    bot.PlayLevel();
    EXPECT_TRUE(PictureOf(level)) << level;
  }
  EXPECT_THAT(game.Log().Warnings(), IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(AllLevels, CityStretch, testing::Values(0, 7, 14, 21));

TEST(CityVisit, LeadsFromTheDeskThroughTheHintsByMouseAndKeys) {
  MuseumDriver game({.frameTime = 1.0f / 30});
  game.WalkTo(kCity);
  CityGridPlayer bot(game);
  const HintCard& hints = game.Find<HintCard>();
  EXPECT_EQ(PlayingCount("event:/Music/DarIrovUved"), 1);
  EXPECT_EQ(hints.Shown(), Hint::Swipe);
  game.TapKey(Key::D);
  game.RunFor(1.5);
  EXPECT_GT(bot.Block().CurrentCell().x, 1);
  EXPECT_EQ(hints.Shown(), Hint::Hold);
  bot.PlayLevel();
  bot.PlayLevel();
  EXPECT_EQ(hints.Shown(), Hint::Letters);
  bot.CollectLetters();
  EXPECT_EQ(hints.Shown(), Hint::Exit);
  bot.PlayLevel();
  EXPECT_FALSE(game.IsActive("HintCard"));
}

TEST_F(City, TheEndingLeadsToTheWallAndFromThereIntoALevel) {
  Open(25);
  Manager().LevelCompleted();
  bot.WalkOn(25);
  // No level beyond the table's last row is built, so that its depths are judged on the rows alone.
  EXPECT_FALSE(Levels().HasLevel(LevelTable().Count()));
  EXPECT_EQ(Manager().GetMaxUncoveredPaintingIndex(), 25);
  EXPECT_FALSE(Progression().PlayerInputEnabled);
  game.TapAndWait("EndingCard/WallButton");
  game.RunFor(2);
  game.TapAndWait("LevelIcon25");
  game.RunFor(1);
  EXPECT_FALSE(game.IsActive("EndingCard"));
  bot.Slide(Side::Right);
  EXPECT_GT(bot.Block().CurrentCell().x, 1);
}

TEST_F(City, ARelaunchGivesTheSameLevelAndWall) {
  game.SetFrameTime(kCoarseFrame);
  for (int level = 0; level < 3; ++level) bot.PlayLevel();
  const std::vector<Vec2i> letters = bot.LetterCells();
  game.TimeSource().Advance(1000);
  game.Relaunch();
  game.Enter(kCity);
  GameManager::Instance()->yourName = "<i>Ada";
  Manager().Load();

  EXPECT_EQ(bot.Level(), 3);
  EXPECT_EQ(bot.LetterCells(), letters);
  EXPECT_EQ(GlobalParameter("NYClevel"), 3);
  const SnapshotWall& wall = *Manager().progressionManager;
  EXPECT_EQ(PictureOf(2).pixelSize, Vec2(kSnapshotSize));
  EXPECT_TRUE(wall.IsSnapshotMissing(3));
  EXPECT_FALSE(wall.IsLevelLocked(3));
  EXPECT_TRUE(wall.IsLevelLocked(4));
  EXPECT_THAT(StripMarkup(wall.GetPaintingLocalData(2)->PaintingTitleText->GetText()),
              testing::AllOf(HasSubstr("<i>Ada"), HasSubstr("Untitled 03")));
  game.OpenWall();
  EXPECT_EQ(PictureOf(3).pixelSize, Vec2(640, 360));
}

TEST_F(City, LeavingAtThePoemKeepsTheFinishedLevel) {
  game.SetFrameTime(kCoarseFrame);
  Open(3);
  bot.CollectLetters();
  bot.DriveToExit();
  ASSERT_TRUE(game.IsActive("Poem/Sheet"));
  EXPECT_EQ(TimesPlayed("event:/Sound Design/DarIrovUved/Chime"), 1);
  game.Relaunch();
  game.Enter(kCity);
  EXPECT_EQ(bot.Level(), 4);
  EXPECT_TRUE(PictureOf(3));
}

TEST_F(City, AWallOpenedOnTheWayToALevelWaitsWithItsPhotograph) {
  Open(13);
  Manager().GoToNextLevel();
  game.OpenWall();
  EXPECT_FALSE(PictureOf(14));
  game.RunFor(2);
  EXPECT_TRUE(PictureOf(14));
  game.Swipe(Street(), {200, 0}, 0.1);
  game.RunFor(1);
  EXPECT_EQ(bot.Block().CurrentCell().x, 1) << "a swipe on the wall is not for the block";
}

TEST_F(City, ANeighbourLaidOutForAnotherWindowNeverLiesAcrossTheLevel) {
  Open(7);
  game.Resize({1100, 720});
  Manager().GoToLevelAndRegenerate(9);
  Open(8);
  ASSERT_LT(std::abs(Levels().ViewOf(9)->Grid().Pos().x - bot.Grid().Pos().x), 30);
  EXPECT_THAT(Levels().ShownLevels(), ElementsAre(7, 8));
}

TEST_F(City, AFollowingCameraIsAtTheBlockAsSoonAsALevelIsOpened) {
  Open(7);
  Open(17);
  EXPECT_NEAR(Camera::Main()->Object().Position().x, bot.Block().Object().Position().x, 0.01f);
}

TEST_F(City, IndicesOutsideTheTableAreClampedOrIgnored) {
  Manager().GoToPreviousLevel(true);
  EXPECT_EQ(bot.Level(), 0);
  EXPECT_TRUE(Progression().PlayerInputEnabled);
  Manager().Save();
  EXPECT_EQ(Service<SaveLibrary>().Load("NumberOfNYCityImages", 0), 26);
  Service<SaveLibrary>().Save(SaveLoadKeys::DarIrovUved::CurrentLevelIndex, 99);
  Service<SaveLibrary>().Save(SaveLoadKeys::DarIrovUved::UnlockedLevelIndex, 99);
  Manager().Load();
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(HasSubstr("CurrentLevelIndex: 99 lies beyond the 26 levels"),
                          HasSubstr("UnlockedLevelIndex: 99 lies beyond")));
  EXPECT_EQ(bot.Level(), 25);
  EXPECT_EQ(Manager().GetUnlockedLevelIndex(), 25);
}

TEST_F(City, HoldingTakesUpTheTrailAndLettingGoStopsAtACrossing) {
  Open(9);
  bot.CollectLetters(6);
  const int trail = TrailLength();
  ASSERT_GT(trail, 20);
  game.Hold(Street(), 0.55);
  game.RunUntil([&] { return !bot.Block().IsMoving(); }, 10);
  EXPECT_LT(TrailLength(), trail);
  EXPECT_LE(bot.Grid()[bot.Block().CurrentCell()].GetWallCount(), 1);
  game.Hold(Street(), 15);
  EXPECT_EQ(bot.Block().CurrentCellIndex(), bot.Grid().GetEntrance());
  EXPECT_EQ(TrailLength(), 1);
}

TEST_F(City, ASlideEndsWithItsLevelAndAnInterruptedStepChangesNothing) {
  Open(3);
  bot.Swipe(Side::Right);
  ASSERT_TRUE(bot.Block().IsMoving());
  Open(4);
  game.RunFor(1);
  EXPECT_EQ(bot.Block().CurrentCellIndex(), Manager().GetPlayerStartPosForLevel(4));
  EXPECT_EQ(Vec2(bot.Block().Object().Position()),
            bot.Grid().GetWorldPos(bot.Block().CurrentCell()));

  bot.Block().HandleMove(Side::Right);
  game.RunFrames(2);
  bot.Block().HandleMove(Side::Left);
  game.RunFor(1);
  EXPECT_EQ(bot.Block().CurrentCellIndex(), bot.Grid().GetEntrance());
  EXPECT_EQ(TrailLength(), 1);
}

TEST_F(City, TheExitOpensWhenTheLastLetterLandsEvenAfterALevelSwitch) {
  Open(2);
  const NYCLevelGrid& grid = bot.Grid();
  for (Letter* letter : bot.View().Pickups().GetAllInChildren<Letter>()) letter->Pickup();
  EXPECT_EQ(GlobalParameter("LetterIndex"), 1);  // "I come by sea" ends in A.
  EXPECT_EQ(Manager().pickupsRemainingCount.Value(), 0);
  EXPECT_FALSE(Manager().IsAllLettersCollected(2));
  Open(3);
  game.RunFor(4);
  EXPECT_FALSE(grid.GetSolutionPath().empty());
  EXPECT_TRUE(bot.Grid().IsExitLocked());
}

TEST_F(City, ComingBackToTheExitCompletesTheLevelOnlyOnce) {
  struct Gate final : CommandSO {
    void Start() override { ++starts; }
    bool IsFinished() const override { return open; }
    int starts = 0;
    bool open = false;
  };
  const auto gate = std::make_shared<Gate>();
  Progression().levelData.levels[0].PostLevelEvents = {"Gate"};
  Manager().postLevelCommands["Gate"] = gate;
  bot.DriveToExit();
  bot.Slide(Side::Left);
  ASSERT_NE(bot.Block().CurrentCellIndex(), bot.Grid().GetExit());
  bot.DriveToExit();
  gate->open = true;
  game.RunFor(5);
  EXPECT_EQ(gate->starts, 1);
  EXPECT_EQ(bot.Level(), 1);
}

// A table whose level names a command that the scene does not have.
class CityWithAMisspeltCommand : public City {
 protected:
  CityWithAMisspeltCommand()
      : City({.beforeStart = [] {
          Asset<NYCGameProgressionData>("Spoilt").levelData.levels[0].PostLevelEvents = {"Finael",
                                                                                         "Finale"};
        }}) {}
};

TEST_F(CityWithAMisspeltCommand, IsReportedWhenTheGalleryOpensAndTheLevelIsLeftAllTheSame) {
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre("levels/city_grid.json: levels[0].PostLevelEvents[0]: expected one of "
                          "Finale, found \"Finael\""));
  bot.DriveToExit();
  game.RunFor(5);
  EXPECT_EQ(bot.Level(), 1);
  EXPECT_EQ(TimesPlayed("event:/Sound Design/DarIrovUved/Finale"), 1);
}

// The level table as the game has it, with each match of the pattern written as given.
std::string TableWith(const char* pattern, const char* written) {
  return std::regex_replace(ReadDataText(NYCityLevelData::kFile).value_or(""), std::regex(pattern),
                            written);
}

// Every level with so many rows, read by the game from its file.
template <int kRows>
struct EveryLevelOfRows {
  const DataFileStandIn standIn{
      NYCityLevelData::kFile,
      TableWith(R"("Rows": [0-9]+)", fmt::format(R"("Rows": {})", kRows).c_str())};
};

// Every level as large as a level may be.
class CityOfTheMostRows : private EveryLevelOfRows<51>, public City {};

// The heaviest moment: three levels at a tilt, on the widest screen, with their traffic. In the
// first person so many rows show the letters and words at their shipped depths off their cells,
// which is told of each, and they keep their depth of 0.
TEST_F(CityOfTheMostRows, ThreeLevelsAtATiltArePlayedBySwipes) {
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("LetterZPos"), HasSubstr("WordZPos")));
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  game.Resize({2520, 1080});
  game.SetFrameTime(kCoarseFrame);
  Open(24);
  ASSERT_EQ(bot.Grid().Rows(), 51);
  ASSERT_EQ(Levels().ShownLevels(), (std::vector{23, 24, 25}));
  bot.PlayLevel();
  EXPECT_EQ(bot.Level(), 25);
  EXPECT_GT(CarsOnTheRoad(), 0);
  EXPECT_THAT(game.Log().Warnings(), IsEmpty());
}

// Every car at the most speed that its range takes, at 60 frames a second.
struct TheFastestCars {
  const DataFileStandIn standIn{NYCityLevelData::kFile,
                                TableWith(R"("CarSpeed": [0-9.]+)", R"("CarSpeed": 59)")};
};
class CityOfTheFastestCars : private TheFastestCars, public City {
 protected:
  CityOfTheFastestCars() : City({.frameTime = 1.0f / 60}) {}
};

// Each car is seen in the last cell at either end of its lane, over which it fades, in the frames
// before and after it comes back in at the other end; and the level is played.
TEST_F(CityOfTheFastestCars, EveryCarFadesAtTheEndsOfItsLaneAndTheLevelIsPlayed) {
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  Open(13);
  struct Seen {
    Vec3 place;
    float alpha = 0;
  };
  std::map<const CarBehaviour*, Seen> last;
  int returns = 0;
  for (int frame = 0; frame < 120; ++frame) {
    game.RunFrames();
    for (const CarBehaviour* car : TheWorld().FindAll<CarBehaviour>()) {
      const Seen now{car->Object().Position(),
                     car->Object().GetInChildren<Renderer>()->GetColor().a};
      if (const auto before = last.find(car); before != last.end()) {
        const float step = Distance(before->second.place, now.place);
        if (step > 2) {
          ++returns;
          EXPECT_LT(before->second.alpha, 1) << "leaving, at frame " << frame;
          EXPECT_LT(now.alpha, 1) << "coming back, at frame " << frame;
        } else {
          EXPECT_LT(step, 1) << "at frame " << frame;
        }
      }
      last[car] = now;
    }
  }
  EXPECT_GT(returns, 20);
  bot.PlayLevel();
  EXPECT_EQ(bot.Level(), 14);
  EXPECT_THAT(game.Log().Warnings(), IsEmpty());
}

// Every level as small as a level may be: three rows.
class CityOfTheFewestRows : private EveryLevelOfRows<2>, public City {};

// Such a level has no room for the letters of its line, as on five rows, and is played as any.
TEST_F(CityOfTheFewestRows, ALevelOfThreeRowsIsPlayedBySwipes) {
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  for (const int level : {0, 13, 24}) {
    Open(level);
    ASSERT_EQ(bot.Grid().Rows(), 3);
    bot.PlayLevel();
    EXPECT_EQ(bot.Level(), level + 1);
  }
  EXPECT_THAT(game.Log().TakeErrors(), testing::Each(HasSubstr("spawn positions")));
}

// Every level's walls as thick as the parameter, in cells.
struct WallsOf : testing::WithParamInterface<const char*> {
  const DataFileStandIn standIn{
      NYCityLevelData::kFile,
      TableWith(R"("WallThicknessMinMax": \[[^\]]*\])",
                fmt::format(R"("WallThicknessMinMax": [{0}, {0}])", GetParam()).c_str())};
};
class CityWalled : public WallsOf, public City {};

// A letter at a dead end, and the block stopped there, are drawn the wall's thickness from their
// cell's centre, away from its wall. Under half a cell either way each stays on its own cell and
// the level is played by swipes; from half a cell the block is drawn on the cell before, so such a
// table costs its thickness, with one report.
TEST_P(CityWalled, TheBlockAndTheLettersAreDrawnOnTheirOwnCells) {
  const float thickness = std::stof(GetParam());
  const bool refused = std::abs(thickness) >= 0.5f;
  // Nearly half a cell off its middle, a letter before the cells soon leaves its cell at a tilt:
  // its depth is told, and it keeps 0.
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(HasSubstr(refused ? "WallThicknessMinMax" : "LetterZPos")));
  EXPECT_EQ(LevelTable().WallThicknessForNrOfRows(17), refused ? 0 : thickness);
  Open(6);
  const auto cellOf = [&](Vec3 place) {
    const Vec2 cells = (Vec2(place) - bot.Grid().GetWorldPos({})) / bot.Grid().CellSize();
    return Vec2i(RoundToInt(cells.x), RoundToInt(cells.y));
  };
  for (int swipes = 0; bot.View().GetRemainingPickups() > 0; ++swipes) {
    ASSERT_LT(swipes, 60);
    bot.Slide(bot.WayTo(bot.LetterCells()));
    ASSERT_EQ(cellOf(bot.Block().Object().Position()), bot.Block().CurrentCell()) << swipes;
  }
  bot.DriveToExit();
  bot.WalkOn(6);
  EXPECT_EQ(bot.Level(), 7);
  EXPECT_THAT(game.Log().Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Thicknesses, CityWalled, testing::Values("-0.49", "0.49", "0.5", "0.6"));

// One level zoomed as the parameter says, without a bend.
struct ZoomOn : testing::WithParamInterface<std::pair<int, const char*>> {
  const DataFileStandIn standIn{
      NYCityLevelData::kFile,
      TableWith(
          R"("Distortions": [\s\S]*?\],\s*"WordsPerLevel")",
          fmt::format(R"("Distortions": [{{"DistortionStartEndIndex": [{0}, {0}], )"
                      R"("DistortionStartEndValue": [0, 0], "ScaleStartEndValue": [{1}, {1}]}}],)"
                      R"( "WordsPerLevel")",
                      GetParam().first, GetParam().second)
              .c_str())};
};
// Whether the picture changes when these are not drawn.
bool Draws(MuseumDriver& game, const std::vector<Renderer*>& renderers) {
  const Bitmap drawn = game.Screenshot();
  for (Renderer* renderer : renderers) renderer->SetEnabled(false);
  const Bitmap hidden = game.Screenshot();
  for (Renderer* renderer : renderers) renderer->SetEnabled(true);
  return !std::ranges::equal(drawn.Pixels(), hidden.Pixels());
}

std::vector<Renderer*> TheWallsOf(const NYCGridVisual& view) {
  std::vector<Renderer*> walls;
  for (Renderer* renderer : view.Object().GetAllInChildren<Renderer>()) {
    if (dynamic_cast<WallLine*>(renderer) || dynamic_cast<StreetOutline*>(renderer)) {
      walls.push_back(renderer);
    }
  }
  return walls;
}

class CityZoomed : public ZoomOn, public City {
 protected:
  static bool IsStill(CameraState camera) {
    return camera == CameraState::FullScreenStatic2D || camera == CameraState::Painting;
  }
  // How far out a place on the level is seen in the zoomed picture: 1 at its edge.
  static float ReachOf(Vec2 place) {
    const Camera& camera = *Camera::Main();
    const Vec3 seen = camera.WorldToViewport({place, 0}) - 0.5f;
    if (seen.z <= -0.5f) return std::numeric_limits<float>::infinity();  // Behind the camera.
    return 2 * std::max(std::abs(seen.x), std::abs(seen.y)) * camera.post.distortion.scale;
  }
  // A still camera's farthest corner of the level; for one that follows the block, the farthest
  // of the cells that it may go to next, those behind it in the first person aside, by the middle
  // of the side that each shares with the block's cell.
  float Reach(CameraState camera) const {
    std::vector<Vec2> places;
    if (IsStill(camera)) {
      const Vec2 middle = bot.Grid().Pos(), half = bot.Grid().WorldSize() / 2.0f;
      for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        places.push_back(middle + corner * half);
      }
    } else {
      const Vec2 block = bot.Grid().GetWorldPos(bot.Block().CurrentCell());
      for (const Vec2& way : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        if (camera != CameraState::FPS || way.y >= 0) {
          places.push_back(block + way * bot.Grid().CellSize() / 2.0f);
        }
      }
    }
    float reach = 0;
    for (const Vec2& place : places) reach = std::max(reach, ReachOf(place));
    return reach;
  }
};

// The shapes of window that the zoom is judged in: the smallest, a square, the widest and the
// narrowest, and two between.
constexpr Vec2i kWindows[] = {{480, 360},  {900, 900},   {1024, 768},
                              {1280, 720}, {2560, 1080}, {720, 1280}};

// A still camera shows its whole level, the block at its start and the exit among it, in every
// shape of window up to its most zoom: 1.02 over the streets, and 1.19 for a painting in its frame.
// A camera that follows the block shows some of each cell that it may go to next, in the first
// person those ahead and to either side, up to the most zoom that its shot and the level's
// rows allow. A hundredth of that further, what must be seen leaves the picture in some window.
// Shrunk, down to the least zoom that the screen draws and to the least number, every camera draws
// the walls and the block in every window. A table that zooms beyond the most keeps no zoom at
// all, with one report. Each such level is then played.
TEST_P(CityZoomed, EachCameraShowsWhatThePlayerNeedsUpToItsMostZoom) {
  const auto [level, text] = GetParam();
  const float zoom = std::stof(text);
  const NYCGridDetails& details = LevelTable().levels.at(level);
  const CameraState camera = details.CameraState;
  const bool refused = zoom > MostZoomSeenWhole(camera, details.Rows);
  EXPECT_EQ(game.Log().TakeErrors().size(), refused ? 1u : 0u);
  Open(level);
  game.RunFor(2);
  EXPECT_EQ(Camera::Main()->post.distortion.scale, refused ? 1 : zoom);
  float reach = 0;
  for (const Vec2i& size : kWindows) {
    game.Resize(size);
    game.RunFor(4);  // A camera that follows the block settles on it.
    const auto block = bot.Block().Object().GetAllInChildren<Renderer>();
    EXPECT_TRUE(Draws(game, block)) << size.x << " x " << size.y;
    EXPECT_TRUE(Draws(game, TheWallsOf(bot.View()))) << size.x << " x " << size.y;
    reach = std::max(reach, Reach(camera));
  }
  EXPECT_LE(reach, 1.0001f);
  if (!refused && zoom > 1) EXPECT_GT(reach * 1.01f, 1) << "a hundredth more loses what is needed";
  game.Resize({1280, 720});
  bot.PlayLevel();
  EXPECT_EQ(bot.Level(), level + 1);
  EXPECT_THAT(game.Log().Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, CityZoomed,
    testing::Values(std::pair(9, "1.02"), std::pair(1, "1.19"), std::pair(9, "1.0201"),
                    std::pair(1, "1.1901"), std::pair(22, "17"), std::pair(22, "17.02"),
                    std::pair(24, "14.63"), std::pair(24, "14.66"), std::pair(20, "8.54"),
                    std::pair(20, "8.55"), std::pair(21, "8.67"), std::pair(21, "8.69"),
                    std::pair(0, "0.01"), std::pair(5, "0.01"), std::pair(7, "0.01"),
                    std::pair(19, "0.01"), std::pair(16, "0.01"), std::pair(21, "0.01"),
                    std::pair(9, "0"), std::pair(24, "-3.4028234e38")));

// However far its picture is shrunk, a level draws its walls and its block in every window, at
// each look, whatever was shown before. Among these, from above, the walls lie on one grid of
// pixels, and a picture taken from one place of each pixel's share would miss them all at once; at
// a tilt and in perspective the block is smaller than that share. Each level is laid out in a
// window of 1280 x 720, after the one before it, and then shown in another that the game can have,
// as after a resize, and looked at twice, a second apart.
TEST_F(City, ShrunkAsFarAsTheScreenDrawsALevelKeepsItsWallsAndItsBlock) {
  struct Case {
    int level;
    float zoom;
    Vec2i window;
  };
  for (const Case& shrunk :
       {Case{0, 0.2f, {480, 360}}, Case{5, 0.23f, {480, 360}}, Case{7, 0.155f, {640, 360}},
        Case{16, 0.04f, {480, 360}}, Case{16, 0.016f, {480, 360}}, Case{17, 0.2f, {480, 640}},
        Case{21, 0.013f, {480, 360}}, Case{21, 0.01f, {480, 360}}, Case{24, 0.037f, {480, 360}},
        Case{24, 0.021f, {480, 360}}}) {
    game.Resize({1280, 720});
    Open(shrunk.level);
    game.Resize(shrunk.window);
    Camera::Main()->post.distortion.scale = shrunk.zoom;
    for (int second = 0; second < 2; ++second) {
      game.RunFor(second == 0 ? 2 : 1);
      game.RunFrames(2);
      const auto block = bot.Block().Object().GetAllInChildren<Renderer>();
      EXPECT_TRUE(Draws(game, TheWallsOf(bot.View()))) << shrunk.level << " at " << shrunk.zoom;
      EXPECT_TRUE(Draws(game, block)) << shrunk.level << " at " << shrunk.zoom;
    }
  }
}

// The first-person level's rows, as the parameter says.
struct FirstPersonOf : testing::WithParamInterface<std::pair<int, const char*>> {
  const DataFileStandIn standIn{
      NYCityLevelData::kFile,
      TableWith(R"("CameraState": "FPS", "Rows": 13)",
                fmt::format(R"("CameraState": "FPS", "Rows": {})", GetParam().second).c_str())};
};
class CityAtItsDepths : public FirstPersonOf, public City {
 protected:
  // The cell over which a point is seen, on the plane of the given depth.
  Vec2i SeenOver(Vec3 point, float plane) const {
    const Camera& view = *Camera::Main();
    const Vec3 screen = view.WorldToScreen(point);
    const Vec2 cells =
        (Vec2(view.ScreenToPlane(Vec2(screen), plane)) - bot.Grid().GetWorldPos({})) /
        bot.Grid().CellSize();
    return {RoundToInt(cells.x), RoundToInt(cells.y)};
  }
  // Whether the point lies before the camera's near plane or beyond its far one.
  static bool Clipped(Vec3 point) {
    const Camera& view = *Camera::Main();
    const float distance = view.WorldToViewport(point).z;
    return distance < view.lens.nearClip || distance > view.lens.farClip;
  }
  // Whether the point is drawn in the picture.
  static bool InView(Vec3 point) {
    const Vec3 seen = Camera::Main()->WorldToViewport(point);
    return !Clipped(point) && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
  }
  // The street in the block's column that lies farthest from it in view, to its far edge.
  int FarthestStreetInView() const {
    const NYCLevelGrid& grid = bot.Grid();
    const int column = bot.Block().CurrentCell().x;
    const auto seen = [&](int row) {
      return InView({grid.GetWorldPos({column, row}) + Vec2(0, 0.5f) * grid.CellSize(), 0});
    };
    int row = grid.Rows() - 2;
    while (row > 1 && !seen(row)) --row;
    return row;
  }
  // A piece `off` its cell's middle at the depth is seen over the cell and in view; a hundredth
  // further from the plane it is seen over the cell beside, away from the camera's foot before the
  // plane and towards it behind, or leaves the view before the near plane or beyond the far one.
  void ExpectSeenUpTo(Vec2i cell, float off, float plane, DepthSpan span, Vec2i away = {0, 1},
                      bool checkBeyond = true) {
    for (const float depth : {span.nearest, span.farthest}) {
      const Vec2 place = bot.Grid().GetWorldPos(cell) + Vec2(away) * (depth < 0 ? off : -off);
      const Vec3 at{place, plane + depth * 0.999f}, beyond{place, plane + depth * 1.01f};
      SCOPED_TRACE(fmt::format("at {} off {} on {}, {}", depth, off, cell.x, cell.y));
      EXPECT_TRUE(InView(at));
      EXPECT_EQ(SeenOver(at, plane), cell);
      const Vec2i beside = cell + (depth < 0 ? away : -away);
      if (checkBeyond) EXPECT_TRUE(Clipped(beyond) || SeenOver(beyond, plane) == beside);
    }
  }
  // On the row, the cell farthest to the right of the block whose outer edge is in view.
  int FarthestToTheSideInView(int row) const {
    const NYCLevelGrid& grid = bot.Grid();
    const int column = bot.Block().CurrentCell().x;
    int side = grid.Cols() - 2;
    while (side > column && !InView({grid.GetWorldPos({side, row}) + Vec2(0.5f, 0), 0})) --side;
    return side;
  }
  // The block on the first street.
  Vec2i BlockOnTheFirstStreet() {
    const Vec2i first{bot.Block().CurrentCell().x, 1};
    bot.Block().Object().SetPosition({bot.Grid().GetWorldPos(first), bot.Block().playerZ});
    game.RunFor(4);
    return first;
  }
};

// Under each camera a piece on a cell, a letter off its cell's middle by a dead end's wall, and the
// counter on the block are seen over their own cells at the ends of the depths that the level
// takes, with the block on the first street and the last street in view; beyond, over the cell
// beside or not at all, but that a perspective is bounded by the cells to the side in the widest
// window (below). The span narrows in the first person as the level has more rows. The level is
// then played.
TEST_P(CityAtItsDepths, EachPieceIsSeenOverItsCellAtTheEndsOfItsDepths) {
  const int level = GetParam().first;
  game.Log().TakeErrors();
  Open(level);
  const NYCLevelGrid& grid = bot.Grid();
  const CameraState camera = grid.GridDetails().CameraState;
  const float offWall = LevelTable().WallThicknessForNrOfRows(LevelTable().levels[level].Rows);
  const Vec2i start = bot.Block().CurrentCell(), first = BlockOnTheFirstStreet();
  const int farthest = FarthestStreetInView();
  if (camera >= CameraState::ThirdPerson) EXPECT_EQ(farthest, grid.Rows() - 2);
  for (const float off : {0.0f, offWall}) {
    ExpectSeenUpTo({start.x, farthest}, off, 0, DepthsSeenOverTheirCells(camera, grid.Rows(), off),
                   {0, 1}, camera < CameraState::ThirdPerson);
  }
  ExpectSeenUpTo(first + Vec2i(0, 1), offWall, -kBlockHeight,
                 DepthsSeenOnTheBlock(camera, offWall));
  bot.Block().Object().SetPosition({grid.GetWorldPos(start), bot.Block().playerZ});
  bot.PlayLevel();
  EXPECT_EQ(bot.Level(), level + 1);
}

// Levels whose camera has a perspective, in the first or the third person.
class CityInPerspective : public CityAtItsDepths {};

// In the widest window, 21:9, a level laid out for it shows cells far to the side of the block,
// and a camera with a perspective shows a piece before or behind them off its place sideways, by
// as much as the piece's distance from the camera's foot across: on the farthest street in view,
// a piece on the cell farthest to the side is seen over it at the ends of the depths, and a
// hundredth beyond over the cell beside.

TEST_P(CityInPerspective, FarToTheSideOfTheWidestWindowAPieceIsSeenOverItsCell) {
  const int level = GetParam().first;
  game.Log().TakeErrors();
  game.Resize({2520, 1080});
  Open(level);
  const NYCLevelGrid& grid = bot.Grid();
  const CameraState camera = grid.GridDetails().CameraState;
  const float offWall = LevelTable().WallThicknessForNrOfRows(LevelTable().levels[level].Rows);
  const Vec2i first = BlockOnTheFirstStreet();
  const int farthest = FarthestStreetInView();
  const int side = FarthestToTheSideInView(farthest);
  EXPECT_GT(side - first.x, grid.Rows() / 2) << "far to the side";
  for (const float off : {0.0f, offWall}) {
    const DepthSpan span = DepthsSeenOverTheirCells(camera, grid.Rows(), off);
    ExpectSeenUpTo({side, farthest}, off, 0, span, {1, 0});
    ExpectSeenUpTo({first.x, farthest}, off, 0, span, {0, 1}, false);
  }
}

// In an upright window the cameras that follow the block step back and see the cells from higher
// up, which only widens the depths: at their ends a piece next to the farthest street in view, and
// next to the cell farthest to the side there, is still seen over its own cell, after the window
// was turned upright.
TEST_P(CityInPerspective, InAnUprightWindowAPieceIsStillSeenOverItsCell) {
  const int level = GetParam().first;
  game.Log().TakeErrors();
  Open(level);
  game.Resize({720, 1280});
  const NYCLevelGrid& grid = bot.Grid();
  const CameraState camera = grid.GridDetails().CameraState;
  const float offWall = LevelTable().WallThicknessForNrOfRows(LevelTable().levels[level].Rows);
  const Vec2i first = BlockOnTheFirstStreet();
  const int farthest = FarthestStreetInView() - 1;
  const int side = FarthestToTheSideInView(farthest) - 1;
  for (const float off : {0.0f, offWall}) {
    const DepthSpan span = DepthsSeenOverTheirCells(camera, grid.Rows(), off);
    ExpectSeenUpTo({side, farthest}, off, 0, span, {1, 0}, false);
    ExpectSeenUpTo({first.x, farthest}, off, 0, span, {0, 1}, false);
  }
}

// The camera that follows the block lags behind it while it slides, but only ever over streets
// that the block has stood on, so that no cell lies farther from the camera's foot than with the
// block at rest: at the ends of the depths the pieces on the farthest street in view and on the
// cell farthest to the side there are seen over their cells in every frame of the slides.
TEST_P(CityInPerspective, WhileTheBlockSlidesItsCameraLagsOnlyOverTheStreets) {
  const int level = GetParam().first;
  game.Log().TakeErrors();
  game.Resize({2520, 1080});
  Open(level);
  game.RunFor(4);
  const NYCLevelGrid& grid = bot.Grid();
  const CameraState camera = grid.GridDetails().CameraState;
  const float offWall = LevelTable().WallThicknessForNrOfRows(LevelTable().levels[level].Rows);
  const Vec2 low = grid.GetWorldPos({1, 1}),
             high = grid.GetWorldPos({grid.Cols() - 2, grid.Rows() - 2});
  float lag = 0;
  for (int slides = 0; slides < 6 && bot.View().GetRemainingPickups() > 0; ++slides) {
    bot.Swipe(bot.WayTo(bot.LetterCells()));
    for (int frame = 0; frame < 120 && (frame < 2 || bot.Block().IsMoving()); ++frame) {
      game.RunFrames();
      const Vec2 foot = Vec2(Camera::Main()->Object().Position() - ShotOf(camera).Offset());
      lag = std::max(lag, Length(foot - Vec2(bot.Block().Object().Position())));
      EXPECT_TRUE(foot.x >= low.x - 1e-3f && foot.x <= high.x + 1e-3f) << foot.x;
      EXPECT_TRUE(foot.y >= low.y - 1e-3f && foot.y <= high.y + 1e-3f) << foot.y;
      const int farthest = FarthestStreetInView();
      const int side = FarthestToTheSideInView(farthest);
      const DepthSpan span = DepthsSeenOverTheirCells(camera, grid.Rows(), offWall);
      ExpectSeenUpTo({side, farthest}, offWall, 0, span, {1, 0}, false);
    }
  }
  EXPECT_GT(lag, 0.5f) << "the camera lags the sliding block by half a cell or more";
}

INSTANTIATE_TEST_SUITE_P(Levels, CityInPerspective,
                         testing::Values(std::pair(16, "13"), std::pair(20, "13"),
                                         std::pair(21, "13"), std::pair(21, "31")));

INSTANTIATE_TEST_SUITE_P(Cameras, CityAtItsDepths,
                         testing::Values(std::pair(1, "13"), std::pair(7, "13"),
                                         std::pair(12, "13"), std::pair(16, "13"),
                                         std::pair(21, "13"), std::pair(21, "31")));

// The five depths at the ends that the shipped table takes them to, times the parameter.
struct DepthsTimes : testing::WithParamInterface<float> {
  static constexpr std::array kFields{"LetterZPos", "WordZPos", "FigurativeTileZPos",
                                      "PickupCounterDigitZPos", "WallZ"};
  static std::array<float, 5> Depths() {
    const NYCityLevelData table = LoadData<NYCityLevelData>(NYCityLevelData::kFile);
    const DepthSpan cell = DepthsSeenOnEveryLevel(table, DepthOf::ACell);
    return {DepthsSeenOnEveryLevel(table, DepthOf::ALetter).nearest, cell.farthest, cell.nearest,
            DepthsSeenOnEveryLevel(table, DepthOf::TheCounter).nearest, cell.farthest};
  }
  static std::string Written() {
    std::string text = ReadDataText(NYCVisualSetupData::kFile).value_or("");
    for (int i = 0; i < std::ssize(kFields); ++i) {
      text = std::regex_replace(text, std::regex(fmt::format(R"("{}": [-0-9.e]+)", kFields[i])),
                                fmt::format(R"("{}": {})", kFields[i], Depths()[i] * GetParam()));
    }
    return text;
  }
  const DataFileStandIn standIn{NYCVisualSetupData::kFile, Written()};
};
class CityDepths : public DepthsTimes, public City {};

// Each depth is taken up to where the table's cameras show its piece off its cell, the first
// person's on 13 rows being the narrowest, and the levels that look at a slant are played; a
// hundredth beyond, each is told, naming the level, and keeps its default of 0.
TEST_P(CityDepths, AreTakenUpToWhereALevelShowsThemOffTheirCells) {
  const bool beyond = GetParam() > 1;
  const std::vector<std::string> errors = game.Log().TakeErrors();
  EXPECT_THAT(errors, testing::SizeIs(beyond ? kFields.size() : 0));
  for (const char* field : kFields) {
    if (beyond) EXPECT_THAT(errors, testing::Contains(HasSubstr(field)));
  }
  if (beyond) EXPECT_THAT(errors, testing::Each(HasSubstr("(Rows 13, CameraState FPS in")));
  const NYCVisualSetupData& setup = VisualSetup();
  const std::array read{float{setup.LetterZPos}, float{setup.WordZPos},
                        float{setup.FigurativeTileZPos}, float{setup.PickupCounterDigitZPos},
                        float{setup.WallZ}};
  EXPECT_EQ(read, beyond ? decltype(read){} : Depths());
  for (const int level : {12, 16, 21}) {
    Open(level);
    bot.PlayLevel();
    EXPECT_EQ(bot.Level(), level + 1);
  }
  EXPECT_THAT(game.Log().Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AtAndBeyond, CityDepths, testing::Values(1.0f, 1.01f));

// Every car at the least speed that a float holds.
struct TheStandingCars {
  const DataFileStandIn standIn{
      NYCityLevelData::kFile,
      TableWith(R"("CarSpeed": [0-9.]+)", R"("CarSpeed": -3.4028234663852886e38)")};
};
class CityOfTheStandingCars : private TheStandingCars, public City {};

// At no speed, or below, each car stands where its lane started it, and the level is played.
TEST_F(CityOfTheStandingCars, EveryCarStandsWhereItStartedAndTheLevelIsPlayed) {
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  Open(13);
  std::map<const CarBehaviour*, Vec3> started;
  for (const CarBehaviour* car : TheWorld().FindAll<CarBehaviour>()) {
    started[car] = car->Object().Position();
  }
  ASSERT_FALSE(started.empty());
  game.RunFor(3);
  for (const auto& [car, place] : started) EXPECT_EQ(car->Object().Position(), place);
  bot.PlayLevel();
  EXPECT_EQ(bot.Level(), 14);
  EXPECT_THAT(game.Log().Warnings(), IsEmpty());
  EXPECT_THAT(game.Log().Errors(), IsEmpty());
}

TEST_F(City, ThePoemComesInThePlayersLanguageAndAKeyWaitsForItsLastLine) {
  Service<Localization>().SetLanguage("fr");
  Open(7);
  EXPECT_EQ(bot.View().CurrentWords().at(0)->Word(), U"streets");
  Manager().LevelCompleted();
  game.TapKey(Key::Enter);
  game.RunFor(3);
  game.Tap(Street());
  EXPECT_EQ(bot.Level(), 7);
  const std::vector<std::string> lines = TextsIn("Poem/Lines");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines.back(), "<indent=15%>des rues vers l’ouest.</indent>");
  game.TapKey(Key::Enter);
  EXPECT_EQ(bot.Level(), 8);
  game.RunFor(0.5);
  EXPECT_FALSE(game.IsActive("Poem/Sheet"));
}

// The delay of the poem's newest line, before and far beyond any time that is waited for.
struct PoemDelayOf : testing::WithParamInterface<float> {
  const DataFileStandIn setup{
      NYCVisualSetupData::kFile,
      std::regex_replace(ReadDataText(NYCVisualSetupData::kFile).value_or(""),
                         std::regex(R"(("PoemTextFadeInDelayPerWord"): [\d.]+)"),
                         fmt::format("$1: {}", GetParam()))};
};
class CityPoemDelayed : public PoemDelayOf, public City {};

// A delay of no time or less is none: a key goes on once the line is in. A longer one is waited
// for, and whoever leaves meanwhile comes back to the next level.
TEST_P(CityPoemDelayed, ThePoemsNewestLineComesInAfterItsDelayOrIsLeft) {
  EXPECT_THAT(game.Log().Errors(), IsEmpty());
  ASSERT_EQ(VisualSetup().PoemTextFadeInDelayPerWord, GetParam());
  Open(7);
  Manager().LevelCompleted();
  game.RunFor(3);
  const std::vector<std::string> lines = TextsIn("Poem/Lines");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines.back(), "<indent=15%>streets run west.</indent>");
  game.TapKey(Key::Enter);
  if (GetParam() <= 0) {
    EXPECT_EQ(bot.Level(), 8);
    return;
  }
  EXPECT_EQ(bot.Level(), 7);
  game.Relaunch();
  game.Enter(kCity);
  EXPECT_EQ(bot.Level(), 8);
}

INSTANTIATE_TEST_SUITE_P(Delays, CityPoemDelayed, testing::Values(-5.0f, 0.0f, 1e30f));

// Every time of the gallery's settings but the poem's delay, as the parameter has it.
struct TimesOf : testing::WithParamInterface<const char*> {
  const DataFileStandIn setup{
      NYCVisualSetupData::kFile,
      std::regex_replace(ReadDataText(NYCVisualSetupData::kFile).value_or(""),
                         std::regex(R"(("\w*(Duration|Delay\w*Cam)\w*"): [\d.]+)"),
                         fmt::format("$1: {}", GetParam()))};
};
class CityTimed : public TimesOf, public City {};

// A time of no time or less is none, and a long one is waited out: three levels are played by
// swipes, from one to the next by the camera's move and after the poem, and each is photographed.
// Five seconds a move, a fade and a cell of the exit are waited out.
TEST_P(CityTimed, ThreeLevelsArePlayedWhateverTheTimes) {
  EXPECT_THAT(game.Log().Errors(), IsEmpty());
  const NYCVisualSetupData& setup = VisualSetup();
  const float seconds = std::stof(GetParam());
  for (const float time :
       {setup.LevelTransitionDuration, setup.CamZoomOutDurationAfterLevelTransition,
        setup.DelayBetweenMoveAndZoomCam, setup.CameraBgColorTransitionDuration,
        setup.PoemFadeInDuration, setup.PoemTextFadeInDuration, setup.PoemScrollToBottomDuration,
        setup.UnlockExitLaneTileDuration, setup.GridCellColorFadeInDuration}) {
    ASSERT_EQ(time, seconds);
  }
  Open(6);
  for (int level = 6; level < 9; ++level) {
    ASSERT_EQ(bot.Level(), level);
    bot.CollectLetters();
    bot.DriveToExit();
    if (ShouldShowPoemAtEndOfLevel(level)) {
      game.RunUntil([&] { return game.Offers("Poem/ContinueButton"); }, 60);
      EXPECT_EQ(TextsIn("Poem/Lines").size(), 6u);
    }
    bot.WalkOn(level);
    EXPECT_TRUE(PictureOf(level)) << level;
  }
  EXPECT_EQ(bot.Level(), 9);
  EXPECT_THAT(game.Log().Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Times, CityTimed, testing::Values("-1", "0", "5"));

TEST_F(City, InPortraitALevelWithoutLettersIsPhotographedAtItsExit) {
  game.Resize({720, 1280});
  Open(3);
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("spawn positions")));
  bot.PlayLevel();
  game.Log().TakeErrors();
  EXPECT_EQ(bot.Level(), 4);
  EXPECT_TRUE(PictureOf(3));
}

TEST_F(City, AStillCameraShowsTheWholeLevelInEveryWindow) {
  for (const int level : {2, 9}) {
    game.Resize({1280, 720});
    Open(level);
    for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(2560, 1080), Vec2i(720, 1280)}) {
      game.Resize(size);
      game.RunFrames(2);
      const Vec2 corner = Vec2(bot.Grid().Pos()) + bot.Grid().WorldSize() / 2.0f;
      const Vec2 seen = Camera::Main()->WorldToViewport({corner, 0});
      EXPECT_THAT(std::max(seen.x, seen.y), testing::AllOf(testing::Gt(0.8f), testing::Le(1)));
    }
  }
}

TEST_F(City, UnderAStillCameraNoWordLiesBeneathTheCornerButtons) {
  for (int seed = 0; seed < 20; ++seed) {
    Manager().SetGameSeed(seed);
    Manager().GoToLevelAndRegenerate(seed % 2 == 0 ? 4 : 23);
    game.RunFrames();
    for (const Handle<NYCWord>& word : bot.View().CurrentWords()) {
      const Rect seen = Rect::FromMinMax(Camera::Main()->WorldToScreen({word->Area().Min(), 0}),
                                         Camera::Main()->WorldToScreen({word->Area().Max(), 0}));
      for (const char* button : {"ShowMenuButton", "OptionsButton"}) {
        EXPECT_FALSE(seen.Overlaps(game.ScreenRect(button))) << "seed " << seed;
      }
    }
  }
}

TEST_F(City, EachLevelBringsItsCameraBackdropAndWeather) {
  Open(13);
  EXPECT_EQ(Manager().camManager->ActiveCamState(), CameraState::Tilted25D);
  EXPECT_THAT(Levels().ShownLevels(), ElementsAre(12, 13, 14));
  EXPECT_TRUE(game.IsActive("MainCamera/Rain"));
  EXPECT_FLOAT_EQ(Camera::Main()->post.distortion.intensity, 0.2f);

  Manager().GoToNextLevel();
  game.RunFor(3);
  EXPECT_FALSE(game.IsActive("MainCamera/Rain"));
  EXPECT_TRUE(Camera::Main()->post.IsNeutral());
  const Bitmap park = game.Screenshot();
  EXPECT_GT(CountPixels(park, LevelTable().CentralParkBackgroundColor), 200'000);
  EXPECT_GT(CountPixels(park, palette::kYellow), 50'000);

  Open(21);
  EXPECT_FALSE(Camera::Main()->lens.orthographic);
  EXPECT_TRUE(game.IsActive("MainCamera/Night"));
}

TEST_F(City, CarsAndWallsGoBackToTheirPools) {
  Open(5);
  const int cars = 3 * static_cast<int>(bot.Grid().figurativeRows.red.size());
  EXPECT_EQ(CarsOnTheRoad(), cars);
  game.RunFor(30);
  const NYCTile& crossing = bot.Grid()[bot.Grid().Crossings().at(0)];
  EXPECT_NE(crossing.IsState(NYCTileState::MoveHorizontal),
            crossing.IsState(NYCTileState::MoveVertical));
  Manager().GoToLevelAndRegenerate(5);
  game.RunFrames();
  EXPECT_EQ(CarsOnTheRoad(), cars);
  Open(0);
  EXPECT_EQ(CarsOnTheRoad(), 0);
  EXPECT_EQ(NYCPools::Instance()->Walls().ObjectsInUse(), bot.View().wallParent->ChildCount());

  bot.View().Traffic().SetupForGrid({.Horizontal = false, .MaxCarsPerLane = 9999});
  EXPECT_TRUE(game.Log().Contains("Objects in the pool are over!"));
}

TEST_F(City, ACarefulCarWaitsForItsLightAndThenGoesBackToThePool) {
  Open(5);
  bot.View().StopTraffic();
  const auto grid = Levels().GetGridForLevelIndex(5);
  const Vec2i crossing = grid->Crossings().at(0);
  SceneObject& object = CreateObject("Lane");
  auto& lane =
      object.Add<LaneManager>(TrafficLane{grid, {.CarSpeed = 20, .MaxCarsPerLane = 1}, crossing.y});
  lane.StartRoutine(lane.SpawnAsync());
  game.RunFor(4);
  lane.StopAllRoutines();
  ASSERT_EQ(CarsOnTheRoad(), 1);

  auto& car = game.Find<CarBehaviour>();
  car.StopBehaviour();
  car.StartBehaviourInternal();
  game.RunFor(4);
  EXPECT_LT(car.Object().Position().x, grid->GetWorldPos(crossing).x);
  for (int toggles = 0; toggles < 2; ++toggles) bot.View().Traffic().ToggleStopLights();
  game.RunUntil([&] { return CarsOnTheRoad() == 0; }, 5);
}

TEST_F(City, TheCarPoolServesTheBusiestLevelsOnTheWidestScreen) {
  game.Resize({3840, 1080});
  for (const int level : {12, 22, 24}) Open(level);
  EXPECT_THAT(game.Log().Warnings(), IsEmpty());
}

TEST_F(City, BuildersFinishTheirLanesAlsoAfterTheirLevelWasHidden) {
  game.SetFrameTime(0.1f);
  Open(9);
  const NYCLevelGrid& grid = bot.Grid();
  const Vec2i top(grid.figurativeColumns.red.at(0), grid.Rows() - 1);
  EXPECT_FALSE(grid[top].IsFigurative());
  game.RunFor(3);
  Open(0);
  Open(9);
  game.RunUntil([&] { return grid[top].IsFigurative(); }, 120);
  EXPECT_EQ(bot.View().ColorAt(top), palette::kRed);
}

class CityInDevelopment : public City {
 protected:
  CityInDevelopment() : City({.development = true, .frameTime = 1.0f / 30}) {}
};

TEST_F(CityInDevelopment, TheDebugKeysLeadThroughTheLevels) {
  const auto arrivesAt = [&](int level) {
    return game.RunUntil([&] { return bot.Level() == level && Progression().PlayerInputEnabled; },
                         10);
  };
  NYCDebugSettings& debug = NYCDebugSettings::Instance();
  debug.ShowGridCoords = debug.ShowGridIndices = debug.ShowGridStates = true;
  game.TapKey(Key::B);
  ASSERT_TRUE(arrivesAt(1));
  debug.Reset();
  game.TapKey(Key::Q, {Key::LeftCtrl});
  ASSERT_TRUE(arrivesAt(0));
  EXPECT_EQ(bot.Block().CurrentCellIndex(), Manager().GetPlayerEndPosForLevel(0));
  game.TapKey(Key::W, {Key::LeftCtrl});
  ASSERT_TRUE(arrivesAt(1));
  game.TapKey(Key::Space);
  ASSERT_TRUE(arrivesAt(2));
  const std::vector<Vec2i> letters = bot.LetterCells();
  game.TapKey(Key::R);
  EXPECT_EQ(bot.LetterCells(), letters);
  game.TapKey(Key::E);
  EXPECT_NE(bot.LetterCells(), letters);
  game.TapKey(Key::Space, {Key::LeftCtrl});
  game.TapKey(Key::Right);
  ASSERT_TRUE(arrivesAt(3));
  game.Find<NYCDebugControls>().UE_OnDebugFastForwardPressed(0);
  game.RunUntil([&] { return static_cast<bool>(PictureOf(5)); }, 2);
}

}  // namespace

}  // namespace vlmr::DarIrovUved
