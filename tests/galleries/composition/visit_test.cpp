/*
 * Plays the gallery by taps and simulated time, and checks what a visitor finds after whole
 * levels, relaunches, changes of window and a spoilt save. The first test builds its own driver
 * and walks in from the front desk, while the others start from the shared fixture, whose helpers
 * open, play and solve levels. Results are read from the manager, the wall and named scene
 * objects. Animations and generation take simulated time, so the waits between the steps decide
 * which moment a check sees.
 */
#include "engine/localisation/localization.h"
#include "engine/storage/save_library.h"
#include "galleries/composition/play/make_your_own_painting.h"
#include "galleries/composition/play/wall_texts.h"
#include "shell/save/save_load_keys.h"
#include "tests/galleries/composition/gallery_fixture.h"
#include "tests/support/pixels.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(CompositionVisit, FromTheFrontDeskToTheEndingAndBackAfterARelaunch) {
  MuseumDriver game({.frameTime = 1.0f / 20});
  CompositionPlayer player(game);
  game.Use(PointerDevice::Touch);
  game.WalkTo(GalleryType::TheStyle);
  for (int level = 0; level < player.Manager().NrOfLevels(); ++level) {
    player.PlayLevel();
    // A level can come out right before its last move, but never after it.
    const int score = CompositionGallery::Score(level);
    // An assertion, because the steps after the loop need every level played; the message names
    // the level that stopped the run.
    ASSERT_TRUE(score > 0 && score <= ZandrelManager::GetNrOfMovesForLevel(level)) << level;
  }
  const GalleryMenuUI& wall = game.Find<GalleryMenuUI>();
  player.PassInterludesUntil([&] { return wall.IsOpen(); });
  const auto readableTexts = [&] {
    const SceneObject& row = game.Find<GalleryMenuUI>().GetPaintingContainer();
    return std::ranges::count_if(row.GetAllInChildren<WallInfo>(), &WallInfo::Visible);
  };
  EXPECT_EQ(readableTexts(), 20);
  EXPECT_THAT(game.Log().Warnings(), Not(Contains(HasSubstr("TheStyle/")))) << "a missing term";

  game.RunFor(3);
  game.TapAndWait("LevelIcon55");
  player.ReachLevel();
  // Gathers the current level, its solution, the painting records and the 56 wall pictures, so
  // that one comparison covers them. It asks for the manager anew at each call and so serves
  // before and after the relaunch.
  const auto state = [&] {
    std::vector<Bitmap> pictures;
    for (int level = 0; level < 56; ++level) pictures.push_back(CompositionGallery::Picture(level));
    const auto records = player.Manager().GetGalleryPaintingList();
    return std::tuple(player.Manager().CurrentLevelIndex(),
                      player.Manager().CurrentPuzzle()->Solution().PaintingModel(),
                      std::vector(records.begin(), records.end()), std::move(pictures));
  };
  const auto before = state();
  game.Relaunch();
  game.RunFrames();
  game.PassTitle();
  player.ReachLevel();
  // Compared inside EXPECT_TRUE, so that a failure does not print the contents of the tuple, 56
  // bitmaps included.
  EXPECT_TRUE(state() == before);
  EXPECT_TRUE(CompositionGallery::Icon(0).PaintingTitleParent->IsActiveSelf());
  EXPECT_FALSE(CompositionGallery::Icon(0).Signature->Object().IsActiveSelf());
  EXPECT_EQ(readableTexts(), 20);
}

TEST_F(CompositionGallery, TheNextLevelIsKeptByWhoeverLeavesDuringAStory) {
  Open(3);
  PlayLevel();
  game.RunFor(0.5);
  ASSERT_TRUE(game.IsActive("Story"));
  game.Relaunch();
  game.RunFrames();
  game.PassTitle();
  // The relaunch comes while the story still runs, so level 4 must have been unlocked before the
  // story's end. Level 5 shows that the progress is one level and no more.
  EXPECT_FALSE(Manager().Wall()->IsLevelLocked(4));
  EXPECT_TRUE(Manager().Wall()->IsLevelLocked(5));
}

TEST_F(CompositionGallery, AChapterTitleFollowsTheWindow) {
  game.RunFor(3.5);
  game.Resize({720, 1280});
  game.RunFrames();
  float covered = 0;
  for (const auto& plane :
       game.Object("ChapterTitleStage/Painting").Get<CompRGBPaintingView>()->Planes()) {
    const Vec2 size = game.ScreenRect(*plane).Size();
    covered += size.x * size.y;
  }
  // The planes' areas on screen must add up to the new window, 720 x 1280 = 921600 pixels, give or
  // take 100 for rounding.
  EXPECT_NEAR(covered, 720 * 1280, 100);
  const Rect title = game.ScreenRect("ChapterTitleStage/Text");
  EXPECT_TRUE(title.Min().x > 0 && title.Max().x < 720);
}

TEST_F(CompositionGallery, EverythingIsInReachAtEveryShapeOfWindow) {
  game.Use(PointerDevice::Touch);
  for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(2560, 1080), Vec2i(720, 1280)}) {
    Open(53);
    game.Resize(size);
    Manager().hintBtn->SetActive(true);
    game.RunFor(0.5);
    for (const char* path : {"UndoButton", "RestartButton", "HintButton", "IndicatorGrey"}) {
      EXPECT_TRUE(game.CanTap(path)) << path << " at width " << size.x;
    }
    Solve();
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Solved);
  }
}

TEST_F(CompositionGallery, TheWallHasATextAfterEveryThirdPaintingAndALiteralName) {
  const auto hung = game.Find<GalleryMenuUI>().GetPaintingContainer().Children();
  std::string row;
  for (const SceneObject* object : hung.first(12)) row += object->Name().front();
  // Each letter is the first of a child's name, in hanging order: after the opening W and A come
  // four L, a W, three L and a W.
  EXPECT_EQ(row, "WALLLLWLLLWL");
  EXPECT_EQ(hung.size(), 56u + 20 + 1);

  game.Manager().yourName = "<i>Ann";
  Open(9);
  PlayLevel();
  // Titles count from one, so level 9 is Composition 10. The typed name is expected through
  // Literal, while the tags around it remain formatting.
  EXPECT_EQ(Icon(9).PaintingTitleText->GetText(),
            "<b>" + Literal("<i>Ann") + "</b><br><size=90%>Composition 10<br>Par 5 - You " +
                std::to_string(Score(9)) + " </size>");
  EXPECT_EQ(GetStoryTermFromStoryEnum(StoryTheStyle::ThisWay), "GalleryTheStyle/This Way");
  EXPECT_EQ(GetStoryTermFromStoryEnum(StoryTheStyle::Max), "");
  EXPECT_EQ(game.Log().TakeErrors().size(), 1u);
  EXPECT_THAT(GetQuoteTextFromQuoteType(QuotesTheStyle::Freedom), HasSubstr("Three colours"));
}

TEST_F(CompositionGallery, ALevelThatStartsBehindTheWallIsPhotographedAndExplainedLater) {
  Manager().GoToLevel(28);
  game.OpenWall();
  // The snapshot has to appear while the wall is still open, within 10 seconds; only closing the
  // wall may then bring up the tutorial and the solution.
  game.RunUntil([] { return !Manager().Wall()->IsSnapshotMissing(28); }, 10);
  EXPECT_FALSE(game.IsActive("Solution"));
  EXPECT_GT(CountPixels(Picture(28), palette::kRed), 500);
  EXPECT_EQ(Picture(28).At(3, 3).a, 0) << "a diamond's corners are clear";
  EXPECT_FALSE(game.IsTutorialOpen());
  game.CloseWall();
  EXPECT_TRUE(game.IsTutorialOpen());
  EXPECT_TRUE(game.IsActive("Solution"));
}

TEST_F(CompositionGallery, ASaveFromALongerTableIsClamped) {
  game.Manager().Save(false);
  SaveLibrary& saves = Service<SaveLibrary>();
  saves.SetDefaultFile(*GameManager::GetSavePath(GalleryType::TheStyle));
  // Written after the game's own save, so that Load meets 400 and not the indexes just stored.
  saves.Save(SaveLoadKeys::TheStyle::CurrentLevelIndex, 400);
  saves.Save(SaveLoadKeys::TheStyle::UnlockedLevelIndex, 400);
  Manager().Load();
  EXPECT_THAT(game.Log().TakeErrors(),
              testing::ElementsAre(HasSubstr("CurrentLevelIndex: 400 lies beyond the 56 levels"),
                                   HasSubstr("UnlockedLevelIndex: 400 lies beyond")));
  ReachLevel();
  // Levels count from 0, so 400 is brought down to 55, the last of the 56.
  EXPECT_EQ(Manager().CurrentLevelIndex(), 55);
  EXPECT_FALSE(Manager().Wall()->IsSnapshotMissing(55)) << "a missing picture is taken again";
}

TEST_F(CompositionGallery, OneTapCompletesAPageAndTheNextTurnsIt) {
  game.Tap("TapArea");
  game.RunFor(2);
  EXPECT_EQ(game.Object("ChapterTitleStage/Text").Get<Text>()->GetText(), "") << "still generating";
  Open(3);
  PlayLevel();
  game.RunFor(0.2);
  const auto& painting = *game.Object("StoryStage/Nail/Painting").Get<CompRGBPaintingView>();
  EXPECT_EQ(painting.Lines().size(), 4u) << "its opening is made at once, not line by line";
  EXPECT_FALSE(CompRGBGlobalData::IsSimulation());
  for (int taps = 0; taps < 4; ++taps) {
    ASSERT_TRUE(game.IsActive("Story"));
    EXPECT_EQ(game.Object("StoryStage/Text").Get<Text>()->GetText(),
              Translate(taps < 2 ? "TheStyle/StoryTree/1" : "TheStyle/StoryTree/2"));
    game.Tap("TapArea");
  }
  game.RunFor(0.5);
  EXPECT_FALSE(game.IsActive("StoryStage"));
  EXPECT_TRUE(game.IsActive("ChapterTitle"));
}

TEST_F(CompositionGallery, TheStudioOffersColoursOnceThereIsALine) {
  const CompRGBPaintingView& painting = EnterStudio();
  game.TapAndWait("StudioStage/LineButton");
  game.TapAndWait("StudioStage/IndicatorBlue");
  game.TapAndWait("StudioStage/ColorButton");
  EXPECT_THAT(painting.Controller()->PaintingModel().GetUsedPlaneMaterialIndices(), Contains(2));
  // The first undo takes back the colour and returns to the choice of a line's direction; the
  // second takes back the line, which leaves a single plane.
  game.TapAndWait("StudioStage/UndoButton");
  EXPECT_TRUE(game.IsActive("StudioStage/IndicatorUpDown"));
  game.TapAndWait("StudioStage/UndoButton");
  EXPECT_FALSE(game.IsActive("StudioStage/IndicatorUpDown"));
  EXPECT_EQ(painting.Planes().size(), 1u);
  game.TapAndWait("StudioStage/DoneButton");
  EXPECT_EQ(Manager().CurrentLevelIndex(), 16);
}

TEST_F(CompositionGallery, TheStudioWaitsForARunningMove) {
  const CompRGBPaintingView& painting = EnterStudio();
  game.TapAndWait("StudioStage/LineButton");
  // At a twentieth of the speed, what the second tap on LineButton starts has hardly advanced when
  // the next two taps arrive. Full speed afterwards lets it run out within the two seconds.
  Time().SetScale(0.05f);
  game.Tap("StudioStage/LineButton");
  game.Tap("StudioStage/UndoButton");
  game.Tap("StudioStage/IndicatorRight");
  Time().SetScale(1);
  game.RunFor(2);
  EXPECT_EQ(painting.Controller()->PaintingModel().lines.size(), 2u);
  EXPECT_EQ(painting.Controller()->MoveIndex(), 0);
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
