#include <array>
#include <climits>
#include <regex>

#include "core/helpers/list_extensions.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_probe.h"
#include "engine/localisation/localization.h"
#include "engine/storage/save_library.h"
#include "engine/ui/image.h"
#include "galleries/shared/comp_rgb_hint_view.h"
#include "shell/save/global_game_settings.h"
#include "shell/save/save_load_keys.h"
#include "tests/galleries/boogie_woogie/gallery_fixture.h"
#include "tests/support/pixels.h"

namespace vlmr::ZeduzeDuraru {
namespace {

class BoogieWoogieGallery : public GalleryFixture {
 protected:
  // Empty for an icon without a picture.
  static auto WallPicture(int level) {
    const Sprite& sprite =
        Manager().Wall().GetPaintingLocalData(level)->PaintingSprite->GetSprite();
    using Png = decltype(sprite.texture->Pixels().EncodePng());
    return sprite ? sprite.texture->Pixels().EncodePng() : Png();
  }
  void Resume() {
    game.Relaunch();
    game.RunFrames();
    game.PassTitle();
    ASSERT_TRUE(game.IsIn(GalleryType::ZeduzeDuraru));
  }
};

TEST(BoogieWoogieVisit, LeadsFromTheDeskThroughAllLevelsToTheEndingAndTheWall) {
  MuseumDriver game({.frameTime = 1.0f / 20});
  game.Use(PointerDevice::Touch);
  game.WalkTo(GalleryType::ZeduzeDuraru);
  BoogieWoogiePlayer player(game);
  ZeduzeDuraruManager& manager = player.Manager();
  for (int level = 0; level < manager.NrOfLevels(); ++level) {
    ASSERT_EQ(manager.CurrentLevelIndex(), level);
    player.PlayLevel();
    ASSERT_FALSE(manager.Wall().IsSnapshotMissing(level));
  }
  EXPECT_EQ(TimesPlayed("event:/Sound Design/ZeduzeDuraru/Finale"), 1);
  EXPECT_EQ(manager.GetUnlockedLevelIndex(), 31);
  EXPECT_TRUE(game.Find<GalleryMenuUI>().IsOpen());
  for (const std::string& warning : game.Log().Warnings()) {
    EXPECT_THAT(warning, testing::HasSubstr("falling back to just any ending"));
  }

  game.RunFor(1);
  game.CloseWall();
  player.AwaitLevel();
  EXPECT_EQ(manager.CurrentLevelIndex(), 31) << "the room must not stay empty";
}

TEST_F(BoogieWoogieGallery, ARelaunchGivesTheSameLevelAndWall) {
  player.PlayLevel();
  Open(9);
  player.PlayLevel();
  player.AwaitLevel();
  game.OpenWall();
  const std::string level = Picture(Model());
  const auto pictures = std::vector{WallPicture(0), WallPicture(9), WallPicture(10)};
  ASSERT_FALSE(pictures[2].empty()) << "opening the wall photographs the level in play";

  Resume();
  EXPECT_EQ(Manager().CurrentLevelIndex(), 10);
  EXPECT_EQ(Picture(Model()), level);
  EXPECT_TRUE(pictures == (std::vector{WallPicture(0), WallPicture(9), WallPicture(10)}));
  EXPECT_TRUE(Manager().Wall().IsLevelLocked(11));
  EXPECT_EQ(Manager().GetGalleryPaintingList()[0].GalleryContainerIndex, 1);

  game.OpenWall();
  game.RunFor(2);
  game.TapAndWait("LevelIcon9");
  EXPECT_EQ(Manager().CurrentLevelIndex(), 9);
}

TEST_F(BoogieWoogieGallery, ALevelThatStartsBehindTheWallIsHungPaintedAndTaughtAfterwards) {
  game.OpenWall();  // During the intro.
  EXPECT_FALSE(Manager().Wall().IsLevelLocked(0));
  EXPECT_TRUE(Manager().Wall().IsSnapshotMissing(0)) << "a blank canvas is no picture to keep";
  game.CloseWall();

  Open(1);
  player.Solve();
  game.OpenWall();
  game.RunFor(7);
  ASSERT_EQ(Manager().CurrentLevelIndex(), 2);
  EXPECT_FALSE(Manager().Wall().IsLevelLocked(2) || Manager().Wall().IsSnapshotMissing(2));
  EXPECT_FALSE(game.IsTutorialOpen());

  game.CloseWall();
  game.RunFor(1.5);
  ASSERT_TRUE(game.IsTutorialOpen());
  const Vec2 lowerEdge = Camera::Main()->WorldToScreen({0, -Model().GetWorldSize().y / 2, 0});
  EXPECT_GT(lowerEdge.y, game.ScreenRect("Tutorials/Bubble").Max().y);
}

TEST_F(BoogieWoogieGallery, AVersion1SaveLosesTwoLevels) {
  for (const int level : {15, 18, 20, 19}) {
    Open(level);
    game.OpenWall();
    game.CloseWall();
  }
  const auto oldPictures = std::vector{WallPicture(15), WallPicture(18), WallPicture(20)};
  game.Manager().Save(true);
  SaveLibrary& saves = Service<SaveLibrary>();
  saves.SetDefaultFile(*GameManager::GetSavePath(GalleryType::None));
  saves.Save(SaveLoadKeys::General::SaveVersionNumber, 1);
  saves.Commit();
  game.Abandon();
  game.Launch();

  game.RunFrames();
  game.PassTitle();
  for (const char* when : {"migrated", "saved again"}) {
    EXPECT_EQ(Manager().GetUnlockedLevelIndex(), 18) << when;
    EXPECT_EQ(Manager().CurrentLevelIndex(), 17) << when;
    EXPECT_TRUE(oldPictures == (std::vector{WallPicture(15), WallPicture(16), WallPicture(18)}))
        << when;
    Resume();
  }
}

TEST_F(BoogieWoogieGallery, HintsComeAfterTwoRestartsOrThreeUndosAndFollowTheSolution) {
  Open(1);
  game.Tap("RestartButton");
  EXPECT_FALSE(game.IsActive("HintButton"));
  game.Tap("RestartButton");
  player.AwaitLevel();
  for (int i = 0; i < 4; ++i) game.Tap("HintButton");
  EXPECT_EQ(game.Log().Count("No more hints left"), 1);
  const auto hints = Board().Object().GetAllInChildren<CompRGBHintView>();
  ASSERT_EQ(hints.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hints[i]->Text().GetText(), std::to_string(i + 1));
    const Vec2 entrance = Board().View().Entrance(Model().TargetsEntrances[i]).Object().Position();
    EXPECT_LT(Distance(Vec2(hints[i]->Object().Position()), entrance), Model().GetCellSize().x);
  }

  Open(3);
  for (int undos = 0; undos < 3; ++undos) {
    game.Tap("UndoButton");  // With nothing to undo it does not count.
    EXPECT_FALSE(game.IsActive("HintButton"));
    player.Send(0);
    game.Tap("UndoButton");
  }
  EXPECT_TRUE(game.IsActive("HintButton"));
}

TEST_F(BoogieWoogieGallery, HintsStopAtTheTargetsThatTheBoardReallyHas) {
  BwDetails level = HashLevel({});
  level.nrOfTargets = 3;
  level.entranceIndicesToSkip = {1, 2, 3, 4, 5, 6, 7};  // Room for one target only.
  Open(level);
  ASSERT_EQ(Model().TargetsEntrances.size(), 1u);
  for (int i = 0; i < 3; ++i) Manager().ShowNextHint();
  EXPECT_EQ(Board().Object().GetAllInChildren<CompRGBHintView>().size(), 1u);
  EXPECT_EQ(game.Log().Count("No more hints left"), 2);
}

TEST_F(BoogieWoogieGallery, AnUndoOrAnotherLevelCallsOffTheChangeOfLevel) {
  Open(3);
  player.Solve();
  game.Tap("UndoButton");
  game.RunFor(4);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 3);

  player.Send(Model().TargetsEntrances.back());
  Manager().GoToLevel(30);
  game.RunFor(0.2);
  Manager().GoToLevel(9, true);  // In mid-build; the board is blank, and so "solved", for a while.
  game.RunFor(6);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 9);
  EXPECT_EQ(Manager().GetUnlockedLevelIndex(), 9);
  EXPECT_EQ(Board().Object().GetAllInChildren<EntranceButton>().size(), Model().Entrances.size());
}

TEST_F(BoogieWoogieGallery, ARestartDuringTheFirstBuildStillStartsTheLevelOnce) {
  Open(4);
  int starts = 0;
  Manager().onLevelGameplayStart.Connect(Manager(), [&starts] { ++starts; });
  Manager().GoToLevel(9);
  game.Tap("RestartButton");
  player.AwaitLevel();
  game.Tap("RestartButton");
  player.AwaitLevel();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Manager().GetUnlockedLevelIndex(), 9);
}

TEST_F(BoogieWoogieGallery, LeavingTheIntroTakesItsPromptAlong) {
  game.RunUntil([&] { return game.IsActive("TapToContinue"); }, 5);
  Manager().GoToLevel(4);
  game.RunFor(1);
  EXPECT_FALSE(game.IsActive("Intro") || game.IsActive("TapToContinue"));
  EXPECT_EQ(Board().Object().Position().x, 0);
}

TEST_F(BoogieWoogieGallery, AStoryIsToldLineByLineAndWaitsForTheButton) {
  Open(5);
  const int fills = TimesPlayed(Board().targetFilledSfx);
  player.Solve();
  EXPECT_EQ(TimesPlayed(Board().targetFilledSfx), fills) << "Boogie is swept away instead";
  EXPECT_FALSE(game.Offers("UndoButton"));
  const auto line = [&] { return game.Object("StoryText/Text").Get<Text>()->GetText(); };
  game.RunFor(1);
  Service<Localization>().SetLanguage("Français");  // In mid-sentence.
  EXPECT_EQ(line(), Translate("StoryBW/RushHour1"));
  game.Tap("StoryText");  // Skips the typing.
  game.RunFor(2.5);
  EXPECT_EQ(line(), Translate("StoryBW/RushHour2"));
  EXPECT_FALSE(game.IsActive("NextLevelButton"));
  game.RunFor(10);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 5);
  EXPECT_EQ(game.Find<CameraBrain>().ActiveCamera()->Object().Name(), "StoryCam");

  player.LeaveSolvedLevel();
  EXPECT_EQ(Board().Object().Position().x, 0) << "this painting stays on the wall";
  player.AwaitLevel();
  EXPECT_EQ(game.Find<CameraBrain>().ActiveCamera()->Object().Name(), "PlayCam");
  EXPECT_FALSE(game.IsActive("StoryText"));
}

TEST_F(BoogieWoogieGallery, TheBoardShowsWhatItsStorySays) {
  Open(11);
  player.Solve();
  EXPECT_FALSE(Board().View().Pieces().Target(0).InnerBorder->IsEnabled()) << "Boogie is not here";
  Open(26);
  player.Solve();
  EXPECT_TRUE(Model().IsTunnel(Model().BumpCrossings.at(0))) << "every wall has become a door";
}

TEST_F(BoogieWoogieGallery, WeatherAndMusicFollowTheLevel) {
  for (const int level : {22, 12, 4}) {
    Open(level);
    game.RunFor(5);
    const BwDetails& row = Manager().CurrentLevel();
    EXPECT_EQ(game.IsActive("Weather/Rain"), row.isRaining) << level;
    EXPECT_EQ(game.IsActive("Weather/Night"), row.isNight) << level;
    EXPECT_EQ(PlayingCount("event:/Sound Design/ZeduzeDuraru/Rain"), row.isRaining ? 1 : 0);
    EXPECT_FLOAT_EQ(GlobalParameter("LevelIndex"), row.overrideNiveauForAudio) << level;
  }
}

// The levels whose music is the first or the tenth, written at the least and the most of an int.
struct MusicBeyondItsEnds {
  const DataFileStandIn standIn{
      BWLevelData::kFile,
      std::regex_replace(std::regex_replace(ReadDataText(BWLevelData::kFile).value_or(""),
                                            std::regex(R"("overrideNiveauForAudio": 0\b)"),
                                            R"("overrideNiveauForAudio": -2147483648)"),
                         std::regex(R"("overrideNiveauForAudio": 10\b)"),
                         R"("overrideNiveauForAudio": 2147483647)")};
};
class BoogieWoogieBeyondTheMusic : private MusicBeyondItsEnds, public BoogieWoogieGallery {};

TEST_F(BoogieWoogieBeyondTheMusic, ALevelPlaysTheMusicsNearerEnd) {
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
  const std::vector<BwDetails> levels = LoadData<BWLevelData>(BWLevelData::kFile).levels;
  for (const auto& [written, heard] : {std::pair(INT_MIN, 0.0f), std::pair(INT_MAX, 100.0f)}) {
    const auto row = std::ranges::find(levels, written, &BwDetails::overrideNiveauForAudio);
    ASSERT_NE(row, levels.end()) << written;
    Open(static_cast<int>(row - levels.begin()));
    game.RunFor(60);  // The parameter glides over the whole range in 50 seconds.
    EXPECT_FLOAT_EQ(GlobalParameter("LevelIndex"), heard) << written;
    player.Solve();
    EXPECT_TRUE(Board().CheckIfPuzzleSolved()) << written;
  }
}

TEST_F(BoogieWoogieGallery, EveryControlCanBeTappedInEveryShapeOfWindow) {
  Open(30);
  for (int i = 0; i < 2; ++i) game.Tap("RestartButton");
  player.AwaitLevel();
  for (const Vec2i& size :
       {Vec2i(1024, 768), Vec2i(2560, 1080), Vec2i(720, 1280), Vec2i(900, 800)}) {
    game.Resize(size);
    game.RunFor(0.5);
    std::vector<std::string> names{"UndoButton", "RestartButton", "OverlayButton", "HintButton"};
    for (std::size_t i = 0; i < Model().Entrances.size(); ++i) {
      names.push_back("Entrance" + std::to_string(i));
    }
    for (const std::string& name : names) {
      const SceneObject* hit = game.ObjectAt(game.ScreenPoint(name));
      EXPECT_TRUE(hit && hit->IsWithin(game.Object(name))) << name << " at " << size.x;
    }
  }
}

// The band in which the arrows stand, as thin and as wide as it may be, and as the game has it.
struct FrameOf : testing::WithParamInterface<float> {
  const DataFileStandIn standIn{
      BWVisualSettings::kFile,
      std::regex_replace(ReadDataText(BWVisualSettings::kFile).value_or(""), std::regex(R"(\{)"),
                         fmt::format(R"({{"frameThickness": {},)", GetParam()),
                         std::regex_constants::format_first_only)};
};
class BoogieWoogieFramed : public FrameOf, public BoogieWoogieGallery {};

// As many cells as leave each arrow room beside the next, on the usual painting and on the largest,
// whose counter shows the most moves; the fewest cells of the table, with the widest arrows, also
// on the largest painting, as far aside, before and behind as a painting stands; cells as large
// and as tall as they come; and the least grid on the least painting: in every shape of window the
// painting and its arrows lie on the screen and clear of the counters and buttons, a press anywhere
// on an arrow reaches its own entrance, the counter's number fits its box, and the solution is
// played by tapping.
TEST_P(BoogieWoogieFramed, APaintingAtItsLimitsFitsEveryWindowAndIsSolvedByTapping) {
  ASSERT_EQ(BWVisualSettings::Instance().frameThickness, GetParam());
  const std::pair<const char*, std::size_t> rows[] = {
      {R"({"nrOfCells": [33, 33], "verFullLaneCount": 16, "horFullLaneCount": 16,
          "nrOfRedCrossings": 20, "nrOfWhiteCrossings": 20, "nrOfTargets": 4,
          "maxNrOfCrossingsPerTarget": 3})",
       64},
      {R"({"worldSize": [5.29, 5.29], "nrOfCells": [34, 34], "verFullLaneCount": 16,
          "horFullLaneCount": 16, "nrOfRedCrossings": 20, "nrOfWhiteCrossings": 20,
          "nrOfTargets": 4, "maxNrOfCrossingsPerTarget": 3, "ExtraMoves": 995})",
       64},
      {R"({"verFullLaneCount": 5, "horFullLaneCount": 5, "nrOfRedCrossings": 10, "nrOfTargets": 4,
          "maxNrOfCrossingsPerTarget": 3})",
       20},
      {R"({"worldSize": [5.29, 5.29], "verFullLaneCount": 5, "horFullLaneCount": 5,
          "nrOfRedCrossings": 10, "nrOfTargets": 4, "maxNrOfCrossingsPerTarget": 3})",
       20},
      {R"({"nrOfCells": [3, 3], "verFullLaneCount": 1, "horFullLaneCount": 1, "nrOfTargets": 1})",
       4},
      {R"({"nrOfCells": [33, 3], "verFullLaneCount": 16, "horFullLaneCount": 1, "nrOfTargets": 2,
          "maxNrOfCrossingsPerTarget": 1})",
       34},
      {R"({"Position": [0.145, 0.145, -4.8], "verFullLaneCount": 5, "horFullLaneCount": 5,
          "nrOfRedCrossings": 10, "nrOfTargets": 4, "maxNrOfCrossingsPerTarget": 3})",
       20},
      {R"({"Position": [-0.145, -0.145, 985], "verFullLaneCount": 5, "horFullLaneCount": 5,
          "nrOfRedCrossings": 10, "nrOfTargets": 4, "maxNrOfCrossingsPerTarget": 3})",
       20},
      {R"({"worldSize": [0.45375, 0.45375], "nrOfCells": [3, 3], "verFullLaneCount": 1,
          "horFullLaneCount": 1, "nrOfRedCrossings": 1, "nrOfTargets": 2,
          "maxNrOfCrossingsPerTarget": 1})",
       4}};
  for (const auto& [row, entrances] : rows) {
    SCOPED_TRACE(row);
    Open(FromJson<BwDetails>(Json::Parse(row)));
    player.AwaitLevel();
    ASSERT_EQ(Model().Entrances.size(), entrances);
    ASSERT_FALSE(Model().TargetsData.empty());
    for (const Vec2i& size :
         {Vec2i(1024, 768), Vec2i(2560, 1080), Vec2i(720, 1280), Vec2i(900, 800)}) {
      game.Resize(size);
      game.RunFor(1);  // Until the last arrow has grown in.
      Rect painting = game.ScreenRect("Painting/Cells");
      for (std::size_t i = 0; i < Model().Entrances.size(); ++i) {
        const std::string name = "Entrance" + std::to_string(i);
        const Rect arrow = game.ScreenRect(name + "/Face/Arrow/Rim");
        for (const Vec2& corner : {arrow.Min(), arrow.Max(), Vec2(arrow.Min().x, arrow.Max().y),
                                   Vec2(arrow.Max().x, arrow.Min().y)}) {
          const SceneObject* hit = game.ObjectAt(Lerp(corner, arrow.Center(), 0.05f));
          EXPECT_TRUE(hit && hit->IsWithin(game.Object(name))) << name << " at " << size.x;
        }
        painting = Rect::FromMinMax(glm::min(painting.Min(), arrow.Min()),
                                    glm::max(painting.Max(), arrow.Max()));
      }
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(painting.Min(), Vec2(0))) &&
                  glm::all(glm::lessThanEqual(painting.Max(), Vec2(size))))
          << "off the screen at " << size.x;
      for (const char* part :
           {"UndoButton", "RestartButton", "OverlayButton", "MovesLeft", "TargetsFilled"}) {
        EXPECT_FALSE(game.ScreenRect(part).Overlaps(painting)) << part << " at " << size.x;
      }
      const Text& moves = *game.Object("MovesLeft/Number").Get<Text>();
      EXPECT_LE(moves.PreferredSize().x, moves.Box().width) << moves.GetText() << " at " << size.x;
    }
    player.Solve();
    EXPECT_TRUE(Board().CheckIfPuzzleSolved());
  }
}

INSTANTIATE_TEST_SUITE_P(Bands, BoogieWoogieFramed, testing::Values(0.2125f, 0.45f, 0.5f));

// The times of play as the given texts have them: every pause of the build-up, the step of the
// cube and what a second press multiplies it by, the steps of the pieces that leave a filled
// target (levels 5, 11 and 31), the wait of a cube at a crossing and the fades of a cube that
// misses and of the cubes of a solved board.
struct TimesOf : testing::WithParamInterface<std::array<const char*, 7>> {
  // Each number of the keys that match.
  static std::string Set(std::string text, const char* keys, const char* value) {
    return std::regex_replace(text, std::regex(fmt::format(R"(("{}"): [\d.]+)", keys)),
                              fmt::format("$1: {}", value));
  }
  static std::string Data(const char* file) { return ReadDataText(file).value_or(""); }
  const DataFileStandIn buildUp{
      CreateLevelTimingSettings::kFile,
      Set(Set(Data(CreateLevelTimingSettings::kFile), R"(ms\w+)", GetParam()[0]),
          "sBetweenPathTweenSegments", GetParam()[1])};
  // The file leaves the fades at their defaults: they are added.
  static std::string Visual() {
    const std::string fades = fmt::format(
        R"({{"FadeOutDurOnWrongPath": {0}, "FadeOutDurOnPuzzleSolved": {0},)", GetParam()[6]);
    std::string text = Set(
        Set(Set(Data(BWVisualSettings::kFile), "playerMoveOneTileDurationDefault", GetParam()[2]),
            "playerMoveOneTileMultiplyOnPressAgain", GetParam()[3]),
        "waitAtCrossingDuration", GetParam()[5]);
    return text.replace(text.find('{'), 1, fades);
  }
  const DataFileStandIn visual{BWVisualSettings::kFile, Visual()};
  const DataFileStandIn levels{BWLevelData::kFile,
                               Set(Data(BWLevelData::kFile), "SecondsPerTile", GetParam()[4])};
};
class BoogieWoogieTimed : public TimesOf, public BoogieWoogieGallery {};

// No time or less is none, and a long time is waited out: each level is built, solved by tapping,
// drawn on the screen and left once its pieces have gone, and a cube that misses fades and leaves
// the board to be solved. Two seconds a pause and a cell of a piece's way in, 12 a step of the
// cube, 4 a wait at a crossing and 30 a cell of a piece's way out or a fade are waited out.
TEST_P(BoogieWoogieTimed, ALevelPlaysWhateverItsTimes) {
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
  const auto& buildUp = CreateLevelTimingSettings::Instance();
  const auto& visual = BWVisualSettings::Instance();
  ASSERT_EQ(buildUp.msBetweenLaneTileUpdates, std::stoi(GetParam()[0]));
  ASSERT_EQ(buildUp.sBetweenPathTweenSegments, std::stof(GetParam()[1]));
  ASSERT_EQ(visual.playerMoveOneTileDurationDefault, std::stof(GetParam()[2]));
  ASSERT_EQ(visual.playerMoveOneTileMultiplyOnPressAgain, std::stof(GetParam()[3]));
  ASSERT_EQ(visual.waitAtCrossingDuration, std::stof(GetParam()[5]));
  ASSERT_EQ(visual.FadeOutDurOnWrongPath, std::stof(GetParam()[6]));
  ASSERT_EQ(visual.FadeOutDurOnPuzzleSolved, std::stof(GetParam()[6]));
  ASSERT_NE(
      ReadDataText(BWLevelData::kFile)->find(fmt::format(R"("SecondsPerTile": {})", GetParam()[4])),
      std::string::npos);
  for (const int level : {5, 11, 31}) {
    Manager().GoToLevel(level);
    game.RunUntil(
        [&] { return Manager().State() == LevelState::Playing || game.IsActive("TapToContinue"); },
        3600);
    player.AwaitLevel();
    if (level == 5) {  // A cube of no target fades, and the level is opened again.
      int miss = 0;
      while (ListExtensions::Contains(Model().TargetsEntrances, miss)) ++miss;
      game.TapWhenOffered("Entrance" + std::to_string(miss), 1200);
      game.RunUntil([] { return !Board().IsCubeRunning(); }, 1200);
      ASSERT_EQ(Board().nrOfTargetsFilled, 0);
      game.RunFor(1);
      Manager().GoToLevel(level);
      game.RunUntil([&] { return Manager().State() == LevelState::Playing; }, 3600);
      player.AwaitLevel();
    }
    // The next cube waits until the last has arrived and the pieces of a filled target have left.
    for (const int entrance : std::vector(Model().TargetsEntrances)) {
      const Trackable listener;
      bool ended = false;
      Board().OnPlayedReachedPathEnd.Connect(listener, [&ended] { ended = true; });
      game.TapWhenOffered("Entrance" + std::to_string(entrance), 1200);
      game.RunUntil([&] { return ended; }, 1200);
    }
    EXPECT_TRUE(Board().CheckIfPuzzleSolved()) << level;
    game.Resize({1024, 768});
    game.RunFrames();
    const Rect cells = game.ScreenRect("Painting/Cells");
    EXPECT_TRUE(cells.width > 0 && glm::all(glm::greaterThanEqual(cells.Min(), Vec2(0))) &&
                glm::all(glm::lessThanEqual(cells.Max(), Vec2(1024, 768))))
        << level;
    game.RunFor(1200);
    player.LeaveSolvedLevel();
    EXPECT_TRUE(Manager().CurrentLevelIndex() != level ||
                Manager().State() == LevelState::Completed)
        << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Times, BoogieWoogieTimed,
                         testing::Values(std::array{"-1000", "-1", "-1", "-1", "-1", "-1", "-1"},
                                         std::array{"0", "0", "0", "0", "0", "0", "0"},
                                         std::array{"2000", "2", "12", "0.5", "30", "4", "30"}));

// What a further press on a running cube multiplies its step by, at each end of its range.
struct PressedAgain : testing::WithParamInterface<const char*> {
  const DataFileStandIn visual{
      BWVisualSettings::kFile,
      std::regex_replace(ReadDataText(BWVisualSettings::kFile).value_or(""),
                         std::regex(R"(("playerMoveOneTileMultiplyOnPressAgain"): [\d.]+)"),
                         fmt::format("$1: {}", GetParam()))};
};
class BoogieWoogiePressedAgain : public PressedAgain, public BoogieWoogieGallery {
 protected:
  // Sends the first cube of the solution and presses its entrance again, as often as an impatient
  // player would, while it runs. Whether it then arrives within a minute.
  bool ArrivesThoughPressed() {
    const Trackable listener;
    bool ended = false;
    Board().OnPlayedReachedPathEnd.Connect(listener, [&ended] { ended = true; });
    const std::string entrance = "Entrance" + std::to_string(Model().TargetsEntrances.front());
    game.Tap(entrance);
    for (int press = 0; press < 40 && Board().IsCubeRunning(); ++press) game.Tap(entrance);
    for (int second = 0; second < 60 && !ended; ++second) game.RunFor(1);
    return ended;
  }
};

// At either end the presses never stand the cube still, and the level is solved by tapping. Just
// beyond, they have made its step longer than a minute before it arrives, and only a restart plays
// on.
TEST_P(BoogieWoogiePressedAgain, ImpatientPressesStandNoCubeStill) {
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
  BWVisualSettings& settings = BWVisualSettings::Instance();
  ASSERT_EQ(settings.playerMoveOneTileMultiplyOnPressAgain, std::stof(GetParam()));
  Open(1);
  EXPECT_TRUE(ArrivesThoughPressed());
  game.Tap("RestartButton");  // A press may have sent another cube as the first arrived.
  player.AwaitLevel();
  player.Solve();
  EXPECT_TRUE(Board().CheckIfPuzzleSolved());

  settings.playerMoveOneTileMultiplyOnPressAgain = std::stof(GetParam()) * 1.5f;
  Open(1);
  EXPECT_FALSE(ArrivesThoughPressed());
  EXPECT_GT(std::abs(static_cast<float>(Board().playerMoveOneTileDuration)), 60);
  game.Tap("RestartButton");
  player.AwaitLevel();
  player.Solve();
  EXPECT_TRUE(Board().CheckIfPuzzleSolved());
}

INSTANTIATE_TEST_SUITE_P(Ends, BoogieWoogiePressedAgain, testing::Values("1", "-1"));

// Each list of square colours with the most weight that its total holds, nearly all of it on one
// colour.
struct HeaviestColours {
  const DataFileStandIn colors{BlockColors::kFile, R"({
      "outerSquareTileStates": [{"state": "BuildingRed", "weight": 2147483646},
                                {"state": "BuildingBlue", "weight": 1}],
      "innerSquareTileStates": [{"state": "BuildingWhite", "weight": 0},
                                {"state": "BuildingYellow", "weight": 2147483647}],
      "snakeTailStates": [{"state": "BuildingRed"}]})"};
};
class BoogieWoogieHeaviest : private HeaviestColours, public BoogieWoogieGallery {};

// The level is built with its squares red outside and yellow inside, drawn so, and solved by
// tapping.
TEST_F(BoogieWoogieHeaviest, SquaresOfTheHeaviestColoursAreBuiltDrawnAndPlayed) {
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
  BwDetails level = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(5);
  level.nrOfSquaresMinMax = {6, 6};
  Open(level);
  ASSERT_FALSE(Model().Squares.empty());
  const BWColorPalette& palette = *Model().Details().ColorPalette;
  // Blue has one chance in 2147483647, and white none.
  for (int x = 0; x < Model().GetWidth(); ++x) {
    for (int y = 0; y < Model().GetHeight(); ++y) {
      EXPECT_FALSE(IsState(Model().GetStaticState({x, y}),
                           TileState::BuildingBlue | TileState::BuildingWhite));
    }
  }
  const Bitmap picture = game.Screenshot();
  const Rect cells = game.ScreenRect("Painting/Cells");
  for (const RectInt& square : Model().Squares) {
    EXPECT_TRUE(IsState(Model().GetStaticState(square.Min()), TileState::BuildingRed));
    const Vec2 share = (Vec2(square.Min()) + 0.5f) / Vec2(Model().GetWidth(), Model().GetHeight());
    const Vec2 point = cells.Min() + share * cells.Size();
    EXPECT_THAT(picture.At(static_cast<int>(point.x), static_cast<int>(point.y)),
                Shows(palette.ColorOf(TileState::BuildingRed)));
  }
  player.Solve();
  EXPECT_TRUE(Board().CheckIfPuzzleSolved());
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
}

// The visual settings with the fields given first.
std::string VisualWith(const std::string& fields) {
  std::string text = ReadDataText(BWVisualSettings::kFile).value_or("");
  return text.replace(text.find('{'), 1, "{" + fields + ",");
}

class BoogieWoogieSeen : public BoogieWoogieGallery {
 protected:
  // Whether the screen at the object's place changes when its pictures are not drawn.
  bool Shows(SceneObject& object) {
    const Vec2 point = game.ScreenPoint(object);
    const auto at = [&] {
      return game.Screenshot().At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    const Pixel drawn = at();
    const auto renderers = object.GetAllInChildren<Renderer>();
    for (Renderer* renderer : renderers) renderer->SetEnabled(false);
    const Pixel hidden = at();
    for (Renderer* renderer : renderers) renderer->SetEnabled(true);
    return drawn != hidden;
  }
  // The pixels within the area's box on screen that change when these are not drawn.
  int PixelsShownBy(SceneObject& area, std::span<Renderer* const> renderers) {
    const Rect box = game.ScreenRect(area);
    const Bitmap drawn = game.Screenshot();
    for (Renderer* renderer : renderers) renderer->SetEnabled(false);
    const Bitmap hidden = game.Screenshot();
    for (Renderer* renderer : renderers) renderer->SetEnabled(true);
    int count = 0;
    for (int y = std::max(0, static_cast<int>(box.Min().y));
         y < std::min(drawn.Height(), static_cast<int>(box.Max().y)); ++y) {
      for (int x = std::max(0, static_cast<int>(box.Min().x));
           x < std::min(drawn.Width(), static_cast<int>(box.Max().x)); ++x) {
        count += drawn.At(x, y) != hidden.At(x, y);
      }
    }
    return count;
  }
};

// The crossings at the depth that the parameter gives.
struct CrossingsAt : testing::WithParamInterface<const char*> {
  const DataFileStandIn visual{BWVisualSettings::kFile,
                               VisualWith(fmt::format(R"("CrossingZPos": {})", GetParam()))};
};
class BoogieWoogieCrossingsAt : public CrossingsAt, public BoogieWoogieSeen {};

// At the cube's depth on a turn and at the cells', each crossing is seen on the board, and each
// cube is seen over the crossings that it passes as the level is solved. In front of the cube or
// behind the cells, the crossings keep their depth, with one report.
TEST_P(BoogieWoogieCrossingsAt, TheCrossingsAreSeenUnderTheCube) {
  const float depth = std::stof(GetParam());
  const bool refused = depth < -0.88f || depth > 0;
  Open(11);
  EXPECT_EQ(game.Log().TakeErrors().size(), refused ? 1u : 0u);
  EXPECT_EQ(BWVisualSettings::Instance().CrossingZPos, refused ? -0.3f : depth);
  const auto crossings = game.Object("Crossings").Children();
  ASSERT_FALSE(crossings.empty());
  for (SceneObject* crossing : crossings) EXPECT_TRUE(Shows(*crossing));
  int passed = 0;
  for (const int entrance : std::vector(Model().TargetsEntrances)) {
    player.TapEntrance(entrance);
    game.RunUntil(
        [&] {
          SceneObject* head = TheWorld().FindByName("Head");
          for (SceneObject* crossing : crossings) {
            if (!head || Distance(Vec2(head->Position()), Vec2(crossing->Position())) > 0.01f)
              continue;
            EXPECT_TRUE(Shows(*head));
            ++passed;
          }
          return !Board().IsCubeRunning();
        },
        60);
  }
  EXPECT_GT(passed, 0);
  EXPECT_TRUE(Board().CheckIfPuzzleSolved());
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Depths, BoogieWoogieCrossingsAt,
                         testing::Values("-0.88", "0", "-0.8801", "0.0001"));

// The entrances and the hints at a depth, on a painting at a depth.
struct MarkersAt : testing::WithParamInterface<std::pair<float, const char*>> {
  const DataFileStandIn visual{
      BWVisualSettings::kFile,
      VisualWith(fmt::format(R"("EntranceBtnZPos": {0}, "HintZPos": {0})", GetParam().second))};
};
class BoogieWoogieMarkersAt : public MarkersAt, public BoogieWoogieSeen {};

// The arrows and the hints are drawn over the painting at any depth, as they come later in the
// drawing order, so only the camera's near and far planes bound them, together with the painting's
// own depth. On a painting at the nearest or farthest depth a level takes, each arrow is seen and
// pressed as the level is solved, and a hint is seen, up to 5 before or behind it. Beyond that,
// the markers keep their depths, with a report for each.
TEST_P(BoogieWoogieMarkersAt, TheArrowsAndHintsAreSeenAndPressed) {
  const auto [paintingDepth, text] = GetParam();
  const float depth = std::stof(text);
  const bool refused = std::abs(depth) > 5;
  BwDetails level = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(0);
  level.Position = {0, 0, paintingDepth};
  Open(level);
  EXPECT_EQ(game.Log().TakeErrors().size(), refused ? 2u : 0u);
  const auto& settings = BWVisualSettings::Instance();
  EXPECT_EQ(settings.EntranceBtnZPos, refused ? -0.5f : depth);
  EXPECT_EQ(settings.HintZPos, refused ? -2 : depth);
  for (const int entrance : Model().TargetsEntrances) {
    EXPECT_TRUE(Shows(game.Object("Entrance" + std::to_string(entrance))));
  }
  Manager().ShowNextHint();
  game.RunFor(1);
  const auto hints = Board().Object().GetAllInChildren<CompRGBHintView>();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_TRUE(Shows(hints.front()->Object()));
  for (const int entrance : std::vector(Model().TargetsEntrances)) {
    player.TapEntrance(entrance);
    game.RunUntil([&] { return !Board().IsCubeRunning(); }, 60);
  }
  EXPECT_TRUE(Board().CheckIfPuzzleSolved());
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Depths, BoogieWoogieMarkersAt,
                         testing::Values(std::pair(-4.8f, "-5"), std::pair(985.0f, "5"),
                                         std::pair(-4.8f, "-5.01"), std::pair(985.0f, "5.01"),
                                         std::pair(0.0f, "-1e30"), std::pair(0.0f, "1e30")));

// The story text at a depth, on a painting at a depth.
struct StoryTextAt : testing::WithParamInterface<std::pair<float, const char*>> {
  const DataFileStandIn visual{
      BWVisualSettings::kFile,
      VisualWith(fmt::format(R"("StoryTextZPos": {})", GetParam().second))};
};
class BoogieWoogieStoryTextAt : public StoryTextAt, public BoogieWoogieSeen {};

// The note that a stuck board shows is a sheet with its outline, and its words a hundredth in front
// of it. It is drawn over the cells down to their depth, where the order of drawing puts it after
// them; further back they cover the sheet. In front nothing covers it, as the hints come later in
// the drawing order and the arrows are hidden while it shows, until the camera's near plane: on a
// painting at -4.8, the words lie within it at -5.08. At each bound the sheet and its words are
// seen, and the failure is shown just beyond; there the note keeps its depth, with one report. The
// board then plays on from an undo.
TEST_P(BoogieWoogieStoryTextAt, TheNoteOfAStuckBoardIsSeen) {
  const auto [paintingDepth, text] = GetParam();
  const float depth = std::stof(text);
  const bool refused = depth < -5.08f || depth > 0;
  BwDetails level = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(19);
  level.Position = {0, 0, paintingDepth};
  Open(level, SpoilingSeed(level));
  EXPECT_EQ(game.Log().TakeErrors().size(), refused ? 1u : 0u);
  EXPECT_EQ(BWVisualSettings::Instance().StoryTextZPos, refused ? -0.05f : depth);
  player.Send(Model().TargetsEntrances.back());
  game.RunFor(4);
  ASSERT_TRUE(game.IsActive("PaintingText"));
  SceneObject& sheet = game.Object("PaintingText");
  SceneObject& words = *sheet.Find("Text");
  const std::vector<Renderer*> wordsDrawn{words.Get<Text>()};
  const std::vector<Renderer*> outlineDrawn{sheet.Find("Outline")->Get<Image>()};
  EXPECT_GT(PixelsShownBy(words, wordsDrawn), 500);
  EXPECT_GT(PixelsShownBy(sheet, outlineDrawn), 500);
  if (!refused) {
    const Vec3 at = sheet.LocalPosition();
    if (depth == 0) {
      sheet.SetLocalPosition(at + Vec3(0, 0, 0.0001f));
      EXPECT_EQ(PixelsShownBy(sheet, outlineDrawn), 0) << "behind the cells";
    } else {
      sheet.SetLocalPosition(at - Vec3(0, 0, 0.02f));
      EXPECT_EQ(PixelsShownBy(words, wordsDrawn), 0) << "before the near plane";
    }
    sheet.SetLocalPosition(at);
  }
  game.Tap("UndoButton");
  player.Solve();
  EXPECT_TRUE(Board().CheckIfPuzzleSolved());
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Depths, BoogieWoogieStoryTextAt,
                         testing::Values(std::pair(-4.8f, "-5.08"), std::pair(985.0f, "0"),
                                         std::pair(-4.8f, "-5.09"), std::pair(985.0f, "0.0001")));

TEST_F(BoogieWoogieGallery, ImpatientTappingLeavesEveryKindOfLevelPlayable) {
  Random random(3);
  for (const int level : {0, 5, 11, 14, 19, 26, 28, 31}) {
    Manager().GoToLevel(level);
    for (int taps = 0; taps < 120; ++taps) {
      const int pick = random.Int(0, 20);
      const std::string name = pick < 3    ? "UndoButton"
                               : pick == 3 ? "RestartButton"
                                           : "Entrance" + std::to_string(pick - 4);
      game.DismissTutorial();
      for (const std::string& control : {name, std::string("Intro")}) {
        if (game.Offers(control)) game.Tap(control);
      }
      game.RunFrames(random.Int(0, 12));
    }
    Open(level);
    player.Solve();
    EXPECT_TRUE(Board().CheckIfPuzzleSolved()) << level;
  }
}

TEST_F(BoogieWoogieGallery, DebugKeysWorkOnlyWhenEnabledAndIgnoreWhatDoesNotExist) {
  player.AwaitLevel();
  game.TapKey(Key::Digit1);
  EXPECT_FALSE(Board().IsCubeRunning());
  GlobalGameSettings::Instance().EnableKeyboardDebug = true;
  for (const Key key : {Key::T, Key::Digit9, Key::Digit0}) game.TapKey(key);
  EXPECT_EQ(Manager().State(), LevelState::Playing);
  game.TapKey(Key::Digit2);
  game.TapKey(Key::Digit2);
  EXPECT_TRUE(Board().IsCubeRunning());
  EXPECT_EQ(Board().nrOfPlayerMoves, 0);

  Open(10);
  const int seed = Manager().GameSeed();
  const std::string before = Picture(Model());
  game.TapKey(Key::U);
  EXPECT_NE(Picture(Model()), before);
  EXPECT_EQ(Manager().GameSeed(), seed);
  game.TapKey(Key::E);
  EXPECT_NE(Manager().GameSeed(), seed);
  game.TapKey(Key::J);
  EXPECT_TRUE(Model().IsRoad({0, 1}) && Model().IsRoad({0, 13})) << Picture(Model());
  game.TapKey(Key::T);
  player.AwaitLevel();
  game.TapKey(Key::Space);
  player.LeaveSolvedLevel();
  EXPECT_FALSE(Manager().Wall().IsSnapshotMissing(9));

  Open(28);
  game.TapKey(Key::D);
  BWDebugSettings::Instance().showGridStates = GridType::Runtimedata;
  game.TapKey(Key::F);
  game.RunFor(3);
  EXPECT_EQ(Manager().GetUnlockedLevelIndex(), 31);
  EXPECT_FALSE(Manager().Wall().IsSnapshotMissing(30));
  EXPECT_FALSE(BWDebugSettings::Instance().SkipLevelGeneration);
}

}  // namespace
}  // namespace vlmr::ZeduzeDuraru
