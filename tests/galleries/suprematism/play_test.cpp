/*
 * Plays the gallery as a visitor would, through taps and passing time, and checks turns, groups,
 * level changes, saves and scene set-up. Most tests share a fixture that enters the gallery anew
 * for each of them; the save and visit tests build their own driver, because the file, the scene
 * or the device must be settled before the gallery opens. Time moves only when a test runs frames,
 * so the order of taps and waits decides what is observed: a shape's state can change well before
 * its turn shows it.
 */
#include <gmock/gmock.h>

#include "engine/audio/sound_probe.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/data_file.h"
#include "engine/storage/files.h"
#include "engine/storage/save_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "galleries/suprematism/scene/suprematism_scene.h"
#include "shell/save/save_load_keys.h"
#include "tests/galleries/suprematism/suprematism_player.h"
#include "tests/support/museum_driver.h"
#include "tests/support/pixels.h"

namespace vlmr::ORMSK {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SuprematismPlay : public testing::Test {
 protected:
  SuprematismPlay() { game.Enter(GalleryType::Suprematism); }

  static SuprematismManager& Manager() { return SuprematismPlayer::Manager(); }
  static SprShape& Shape(int group, int tile) { return SuprematismPlayer::ShapeOf(group, tile); }
  static bool IsLit(const SprShape& shape) {
    return Manager().MemoryGroupUI->TileOf(shape)->IsLit();
  }
  // Open and closed each need the flag and the angle to agree. A shape that was judged wrong but
  // has not turned back yet, unflipped at 180 degrees, is neither.
  static bool IsOpen(const SprShape& shape) { return shape.Flipped && shape.FlipAngle() == 180; }
  static bool IsClosed(const SprShape& shape) { return !shape.Flipped && shape.FlipAngle() == 0; }
  static Vec2 PlaceOf(const SprShape& shape) {
    return Camera::Main()->WorldToScreen(shape.Object().Position());
  }
  Pixel PixelAt(Vec2i point) const { return game.Screenshot().At(point.x, point.y); }
  void Start(int level) {
    Manager().GoToLevel(level);
    player.WaitForPainting();
  }
  void TapAndAwaitOpening(const SprShape& shape) {
    game.Tap(shape);
    // The wait ends as soon as the shape stands at 180 degrees, since a wrong shape would go on to
    // turn back and the open moment would be missed.
    game.RunUntil([&] { return !shape.IsTurning() || shape.FlipAngle() == 180; }, 1);
  }

  // The driver is declared before the player because members are built in that order and the
  // player is given the driver.
  MuseumDriver game{{.development = true}};
  SuprematismPlayer player{game};
};

// What the damaged file was, as it is kept beside it; empty without a copy.
std::string CopyKeptOf(const std::string& file) {
  return PathExists(file + ".damaged") ? ReadFile(file + ".damaged") : "";
}

TEST_F(SuprematismPlay, ATurnShowsTheBackAndKeepsTheShapesDirection) {
  Start(3);
  const SprShape& shape = Shape(1, 0);
  const Vec3 direction = shape.Object().Rotation() * Vec3(1, 0, 0);
  const Color back = shape.Object().Get<MeshRenderer>()->SharedMaterial(kBackFace)->GetColor();
  const Vec2 tile = game.ScreenPoint(*Manager().MemoryGroupUI->TileOf(shape));
  EXPECT_THAT(PixelAt(PlaceOf(shape)), Shows(palette::kInk));
  EXPECT_THAT(PixelAt(tile), Shows(palette::kCanvas));
  player.Turn(shape);
  game.RunFor(0.3);
  EXPECT_THAT(PixelAt(PlaceOf(shape)), Shows(back));
  EXPECT_THAT(PixelAt(tile), Shows(back));
  // The turn goes round the shape's own x axis, so that axis must point the same way afterwards; a
  // turn round any other axis would swing it.
  EXPECT_LT(Distance(shape.Object().Rotation() * Vec3(1, 0, 0), direction), 1e-4f);

  // A tap on a shape that is already open must not start another turn.
  game.Tap(shape);
  EXPECT_FALSE(shape.IsTurning());
}

TEST_F(SuprematismPlay, AShapeOfAnotherGroupTurnsBackAllButWhatWasFound) {
  // Level 11 has groups of three, two and two. With the last one found and two of the first three
  // open, a shape from the middle group breaks the attempt.
  Start(11);
  player.FindGroup(2);
  player.Turn(Shape(0, 0));
  player.Turn(Shape(0, 1));
  TapAndAwaitOpening(Shape(1, 0));
  game.RunFor(0.3);
  const auto wrong = {&Shape(0, 0), &Shape(0, 1), &Shape(1, 0)};
  for (const SprShape* shape : wrong) {
    // The three shapes lose their flag and their light at once but still stand open, so the
    // visitor gets to see the mistake before they turn back.
    EXPECT_FALSE(shape->Flipped || IsLit(*shape));
    EXPECT_EQ(shape->FlipAngle(), 180);
  }
  player.WaitForTurns();
  for (const SprShape* shape : wrong) EXPECT_TRUE(IsClosed(*shape));
  EXPECT_TRUE(IsOpen(Shape(2, 0)) && IsLit(Shape(2, 0)));
  EXPECT_THAT(Manager().Details().MemoryGroupsCompleted, testing::ElementsAre(false, false, true));
  // The sound belongs to the failed attempt and not to each shape: three shapes turn back, and it
  // plays once.
  EXPECT_EQ(TimesPlayed("event:/Sound Design/Suprematism/Wrong"), 1);
}

TEST_F(SuprematismPlay, ANewTurnReplacesTheOneBefore) {
  Start(2);
  player.Turn(Shape(0, 0));
  game.Tap(PlaceOf(Shape(0, 1)));
  // The second tap falls on a shape that is already turning and must not lead to its completion
  // being counted twice.
  game.Tap(PlaceOf(Shape(0, 1)));
  player.WaitForTurns();
  // A second completion would have begun a new attempt with the shape that was just found.
  EXPECT_EQ(Manager().Details().CurrentMemoryGroup, kNoGroup);

  Start(2);
  player.Turn(Shape(0, 0));
  TapAndAwaitOpening(Shape(1, 0));
  player.Turn(Shape(1, 0));  // Before it has begun to turn back.
  EXPECT_TRUE(IsOpen(Shape(1, 0)) && IsLit(Shape(1, 0)));
  // The shape tapped again becomes the first of a new attempt and stays open, while the other one
  // from the failed attempt still closes.
  EXPECT_TRUE(IsClosed(Shape(0, 0)));
}

TEST_F(SuprematismPlay, AShapeThatIsEdgeOnStillTakesATap) {
  Start(1);
  SprShape& shape = Shape(0, 0);
  const float height = shape.Object().Get<MeshRenderer>()->LocalBounds().Size().y;
  // The point is worked out while the shape lies flat, since ToWorld follows its rotation. At 0.4
  // of the height from the centre it is just inside the edge at 0.5, where an edge-on shape shows
  // nothing.
  const Vec2 nearEdge =
      Camera::Main()->WorldToScreen(shape.Object().ToWorld({0, 0.4f * height, 0}));
  shape.SetFlipAngle(90);
  game.Tap(nearEdge);
  player.WaitForTurns();
  EXPECT_TRUE(IsOpen(shape));
}

TEST_F(SuprematismPlay, TheNextLevelComesASecondLaterUnlessAnotherIsBuilt) {
  player.WaitForPainting();
  player.FindEveryGroup();
  // The two waits bracket the second: after 0.9 the level must still be the old one, after 1.05 it
  // must be the next.
  game.RunFor(0.9);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 0);
  game.RunFor(0.15);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 1);

  player.WaitForPainting();
  player.FindEveryGroup();
  // Entering level 2 by hand while the advance from level 1 is pending must cancel that advance;
  // otherwise the index would move on during the two seconds below.
  Start(2);
  game.Tap(Shape(0, 0));
  game.RunFor(0.38);
  // The same level is built again in the middle of a turn, so the old shape goes while its
  // completion is still due. If that were still carried out, a shape that no longer exists would
  // stay among the flipped ones.
  Manager().GoToLevel(2);
  game.SetFrameTime(0.1f);  // The old turn is due in the frame in which its shape goes.
  game.RunFor(2);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 2);
  EXPECT_TRUE(Manager().Details().CurrentFlippedShapes.empty());
}

TEST_F(SuprematismPlay, ComplexityRisesEveryThirdLevelUntilARestart) {
  // The text is held by reference through seven levels and a restart, so the gallery must keep
  // this object and only change its words.
  const Text& clicks = *Manager().PuzzleClicksText;
  // The number before the slash is the level divided by three, rounded down, plus one: levels 0 to
  // 2 give 1, levels 3 to 5 give 2, and level 6 gives 3.
  for (const char* expected : {"1/0", "1/0", "1/0", "2/0", "2/0", "2/0", "3/0"}) {
    EXPECT_EQ(clicks.GetText(), expected);
    player.PlayLevel();
  }
  Manager().RestartGallery();
  EXPECT_EQ(clicks.GetText(), "1/0");
  EXPECT_EQ(Manager().CurrentLevelIndex(), 0);
  Manager().NrOfClicks = 2;
  game.Tap("Hud/Label");
  // Two clicks exceed the one that is needed, so the count is coloured. It still reads 2, which
  // shows that a tap on the label is not counted as a click.
  EXPECT_EQ(clicks.GetText(), "1/<color=#D7352B>2</color>");
}

TEST_F(SuprematismPlay, AResetTakesItsSeedFromTheClock) {
  Start(5);
  game.TimeSource().SetUnixMilliseconds(37'000);
  Manager().RequestReset();
  game.RunFrames();
  // The clock's 37,000 milliseconds become seed 37, so the seed is in whole seconds. The level
  // stays where it was.
  EXPECT_EQ(Manager().GameSeed(), 37);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 5);
}

TEST_F(SuprematismPlay, SavesNothingButHonoursAFileThatIsThere) {
  // Whatever the shell asks, the gallery answers without failing.
  IGame& gallery = *GameManager::Instance()->ActiveMiniGame();
  EXPECT_EQ(gallery.GetGalleryType(), GalleryType::Suprematism);
  EXPECT_TRUE(gallery.GetGalleryPaintingList().empty());
  EXPECT_EQ(gallery.GetMaxUncoveredPaintingIndex(), 0);
  EXPECT_EQ(gallery.GetUnlockedLevelIndex(), -1);
  EXPECT_EQ(gallery.NrOfLevels(), 0);

  Start(4);
  game.Relaunch();
  game.Enter(GalleryType::Suprematism);
  const std::string file = *GameManager::GetSavePath(GalleryType::Suprematism);
  SaveLibrary& saves = Service<SaveLibrary>();
  EXPECT_FALSE(saves.FileExists(file));
  EXPECT_EQ(Manager().CurrentLevelIndex(), 0);

  saves.SetDefaultFile(file);
  // The three values all differ from one another and from a new game's, so a mixed-up key would
  // show in the checks below.
  saves.Save(SaveLoadKeys::TheStyle::UnlockedLevelIndex, 8);
  saves.Save(SaveLoadKeys::TheStyle::CurrentLevelIndex, 7);
  saves.Save(SaveLoadKeys::TheStyle::GameSeed, 123);
  game.Enter(GalleryType::Suprematism);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 7);
  EXPECT_EQ(Manager().GameSeed(), 123);
  EXPECT_TRUE(game.Find<GalleryMenuUI>().IsOpen());

  // Its play keeps no progress, and leaves the mark of a new game beside the level and the seed.
  saves.SetDefaultFile(file);
  saves.Save(SaveLoadKeys::TheStyle::UnlockedLevelIndex, -1);
  game.Enter(GalleryType::Suprematism);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 0) << "a new game, and no damage";
  EXPECT_NE(Manager().GameSeed(), 123);
}

// A file that an earlier game left, with one value that cannot be used: the rest is played, and
// the value is mended from it, told once and written back.
TEST(SuprematismSave, AValueThatCannotBeUsedIsMendedFromTheRest) {
  // One damaged key for each case, with the level, unlocked index and seed expected after the
  // repair, and a part of the text that must be reported.
  struct Case {
    const char* key;
    std::string value;  // Empty for a key that is missing.
    int level, unlocked, seed;
    std::string told;
  };
  const Case cases[] = {
      // Whether there is a save, as every gallery decides it.
      {"UnlockedLevelIndex", "", 7, 7, 123,
       "TheStyleUnlockedLevelIndex: missing beside TheStyleGameSeed, which a save always writes "
       "with it; replaced by 7"},
      {"UnlockedLevelIndex", "-5", 7, 7, 123, "-5 is no index, nor the -1 of a new game"},
      {"CurrentLevelIndex", "", 8, 8, 123, "missing beside TheStyleUnlockedLevelIndex"},
      {"CurrentLevelIndex", "-2", 0, 8, 123, "TheStyleCurrentLevelIndex: -2 is no level"},
      {"GameSeed", "", 7, 8, 37, "replaced by a new seed, 37: the level reached is kept"},
  };
  for (const Case& bad : cases) {
    std::map<std::string, std::string> values = {
        {"UnlockedLevelIndex", "8"}, {"CurrentLevelIndex", "7"}, {"GameSeed", "123"}};
    values[bad.key] = bad.value;
    if (bad.value.empty()) values.erase(bad.key);
    std::string planted;
    for (const auto& [name, value] : values)
      planted += fmt::format(",\"TheStyle{}\":{}", name, value);
    // Each pair was written with a comma in front, so the first character is dropped before the
    // braces go on. Without GameSeed the file is
    // {"TheStyleCurrentLevelIndex":7,"TheStyleUnlockedLevelIndex":8}, in the map's sorted order.
    planted = "{" + planted.substr(1) + "}";
    SCOPED_TRACE(planted);

    MuseumDriver game;
    const std::string file = *GameManager::GetSavePath(GalleryType::Suprematism, false, true);
    ASSERT_TRUE(ReplaceFile(file, planted));
    // The clock is set before the gallery is entered, so that a seed made during the repair is
    // known to be 37.
    game.TimeSource().SetUnixMilliseconds(37'000);
    game.Enter(GalleryType::Suprematism);
    EXPECT_THAT(game.Log().TakeErrors(),
                ElementsAre(AllOf(HasSubstr(file + ": TheStyle" + bad.key), HasSubstr(bad.told),
                                  HasSubstr("kept as " + file + ".damaged"))));
    // The first pass checks the values as repaired in memory, the second the same values as read
    // back from the file after a relaunch.
    for (int launch = 0; launch < 2; ++launch) {
      EXPECT_EQ(SuprematismPlayer::Manager().CurrentLevelIndex(), bad.level);
      EXPECT_EQ(SuprematismPlayer::Manager().GetUnlockedLevelIndex(), bad.unlocked);
      EXPECT_EQ(SuprematismPlayer::Manager().GameSeed(), bad.seed);
      game.RunFor(1);
      game.Relaunch();  // The repair was written back: the damage is told once.
      game.Enter(GalleryType::Suprematism);
      EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
    }
    // The copy must hold the damaged text exactly as it was planted, and the later launches must
    // not add a second copy.
    EXPECT_EQ(CopyKeptOf(file), planted);
    EXPECT_FALSE(PathExists(file + ".damaged2"));
  }
}

TEST(SuprematismVisit, AShapeOfNoGroupIsAlwaysWrong) {
  auto settings = LoadData<SuprematismSettings>(SuprematismSettings::kFile);
  // A second generator paints a second set of shapes, but level 1 deals only one group of two, so
  // the others belong to no group.
  settings.Generators.push_back(settings.Generators[0]);
  GameDriver game({.scenes = {{"Suprematism", [&] { BuildScene(settings); }}}});
  game.RunFrames();
  SuprematismPlayer player(game);
  player.Manager().GoToLevel(1);
  // The two groups of shapes may cover each other, so these taps do without the pointer.
  const auto turn = [&](const SprShape& shape) {
    player.Manager().OnShapeClicked(*shape.Object().Get<ButtonHV>());
    player.WaitForTurns();
  };
  const SprShape& spare = player.ShapeOf(kNoGroup, -1);
  // The spare shape is tried first with no attempt under way, then below as the second shape of
  // one, where it must also close the shape opened before it.
  turn(spare);
  EXPECT_EQ(spare.FlipAngle(), 0);
  turn(player.ShapeOf(0, 0));
  turn(spare);
  EXPECT_EQ(player.ShapeOf(0, 0).FlipAngle(), 0);
  EXPECT_EQ(spare.FlipAngle(), 0);
}

TEST(SuprematismVisit, TaggedShapesAreClearedAwayAndATaggedButtonTogglesTheSolution) {
  // The leftover shape and the button are made before the scene, and are known to it only by their
  // tags.
  const auto build = [] {
    CreateObject("Leftover").SetTag("Shape");
    SceneObject& canvas = AddCanvas("Tools", 50).Object();
    AddButton(canvas, "Toggle", Centered({64, 64})).Object().SetTag("ShowSolutionToggle");
    BuildSuprematismScene();
  };
  GameDriver game({.scenes = {{"Suprematism", build}}});
  game.RunFrames(2);
  EXPECT_FALSE(game.IsActive("Leftover"));
  game.Tap("Tools/Toggle");
  EXPECT_TRUE(SuprematismPlayer::Manager().ShowSolution);
}

TEST(SuprematismVisit, AHastyVisitorComesFromTheDeskPlaysEveryLevelAndLeaves) {
  MuseumDriver game({.frameTime = 1.0f / 30});
  game.Use(PointerDevice::Touch);
  game.WalkTo(GalleryType::Suprematism);
  EXPECT_EQ(PlayingCount("event:/Music/Suprematism"), 1);
  SuprematismPlayer player(game);
  // A fixed seed makes the hasty play the same in each run.
  Random random(3);
  for (int level = 0; level <= 15; ++level) {
    ASSERT_EQ(player.Manager().CurrentLevelIndex(), level);
    player.WaitForPainting();
    const int count = static_cast<int>(player.Shapes().size());
    // There is one move fewer than there are shapes, and a move taps one place, so the painting
    // cannot be finished here and PlayLevel still has something to find. Level 0, with its single
    // shape, gets no move at all.
    for (int move = 0; move < count - 1; ++move) {
      const Vec2 place = game.ScreenPoint(*player.Shapes()[random.Int(0, count)]);
      // The upper bound is left out, so a place is tapped once or twice; the loop then waits up to
      // 0.6 seconds, which mixes hurried taps with patient ones.
      for (int taps = random.Int(1, 3); taps > 0; --taps) game.Tap(place);
      game.RunFor(random.Float(0, 0.6f));
    }
    player.WaitForTurns();
    for (const auto& shape : player.Shapes()) {
      // Once the turns have settled, the angle, the flag and the tile must tell the same story,
      // however the taps overlapped.
      EXPECT_EQ(shape->FlipAngle(), shape->Flipped ? 180 : 0);
      EXPECT_EQ(player.Manager().MemoryGroupUI->TileOf(*shape)->IsLit(), shape->Flipped);
    }
    player.PlayLevel();
  }
  EXPECT_GT(TimesPlayed("event:/Sound Design/Suprematism/Wrong"), 5);

  // Nothing of the earlier paintings is left behind.
  player.WaitForPainting();
  // The loop has ended at level 16. It and the next level both lie past the table and paint nine
  // shapes, so their object counts can be compared, and a higher one means that something was left
  // behind.
  const std::size_t objects = TheWorld().ObjectCount();
  player.PlayLevel();
  player.WaitForPainting();
  EXPECT_EQ(TheWorld().ObjectCount(), objects);

  game.OpenWall();
  game.TapAndWait("ToFrontDesk");
  game.AnswerPopup();
  EXPECT_TRUE(game.IsIn(GalleryType::FrontDesk));
}

}  // namespace
}  // namespace vlmr::ORMSK
