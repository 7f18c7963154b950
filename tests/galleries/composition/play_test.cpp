/*
 * Plays the whole gallery through taps, keys and elapsed game time, then reads the outcome from
 * the manager, the paintings, the wall icons and the log. A test typically opens a level, takes
 * the steps of its solution and either plays them to the end or begins one and interferes while it
 * runs. Many checks depend on how much time has passed, so the waits between steps are part of
 * what is tested. Some tests change settings or level data held in shared instances, and do so
 * before the step that has to pick them up.
 */
#include "engine/audio/sound_probe.h"
#include "galleries/composition/play/debug_tools.h"
#include "shell/audio/music_player.h"
#include "shell/save/global_game_settings.h"
#include "tests/galleries/composition/gallery_fixture.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

using testing::ElementsAre;

TEST_F(CompositionGallery, UndoneMovesAndHintsCountAndOnlyABetterScoreIsKept) {
  Open(7);
  const auto steps = Solution();
  for (int undos = 1; undos <= 5; ++undos) {
    EXPECT_FALSE(game.IsActive("HintButton"));
    Play(steps[0]);
    game.Tap("UndoButton");
    EXPECT_EQ(Painting().MoveIndex(), 0);
  }
  // The button was still absent at the start of the fifth round, so it is the fifth undone move
  // that brings it.
  game.TapAndWait("HintButton");
  EXPECT_EQ(game.Find<CompRGBHintView>().Text().GetText(), "1");
  for (int i = 0; i < 4; ++i) Play(steps[i]);
  // Five undone moves, one hint and four steps make 10, shown with one digit above the other. The
  // two steps still to come bring the score to 12, twice the par of 6.
  EXPECT_EQ(Manager().moveCounter.puzzleClicksText->GetText(), "1<br>0");
  EXPECT_EQ(Manager().moveCounter.puzzleParText->GetText(), "<color=#B92A21>6</color>");
  game.RunUntil([&] { return game.IsActive("RestartButtonTutorial/Hand"); }, 2);
  for (int i = 4; i < 6; ++i) Play(steps[i]);
  game.RunFor(1);
  EXPECT_EQ(Score(7), 12);
  EXPECT_EQ(TimesPlayed(Manager().niveauCompletedSFX), 1);
  EXPECT_EQ(Icon(7).Signature->GetSprite(), Sprite::Load("composition/cross"));

  Open(7);
  EXPECT_FALSE(game.IsActive("HintButton"));
  PlayLevel();
  EXPECT_EQ(Score(7), 6);
  EXPECT_EQ(Icon(7).Signature->GetSprite(), Sprite::Load("composition/check"));
  Open(7);
  // The hint makes this run cost more than the six moves of the last one, so the stored 6 has to
  // stay.
  Manager().ShowNextHint();
  PlayLevel();
  EXPECT_EQ(Score(7), 6);
}

TEST_F(CompositionGallery, AResetKeepsTheTargetAndTheThirdBringsHints) {
  Open(22);
  // Both models are copied before the first reset, so that they can't change along with the level.
  const CompRGBPaintingModel target = Manager().CurrentPuzzle()->Solution().PaintingModel();
  const CompRGBPaintingModel opening = Painting().PaintingModel();
  for (int resets = 1; resets <= 3; ++resets) {
    EXPECT_FALSE(game.IsActive("HintButton"));
    Begin(Solution()[0]);
    Manager().RequestReset();  // In the middle of the move.
    game.RunFor(1);
    EXPECT_EQ(Painting().PaintingModel(), opening);
    EXPECT_EQ(Painting().MovesMade(), 0);
    EXPECT_EQ(Manager().paintings.player->Lines().size(), opening.lines.size());
  }
  EXPECT_EQ(Manager().CurrentPuzzle()->Solution().PaintingModel(), target);
  game.TapAndWait("HintButton");
  while (Manager().ShowNextHint()) {
  }
  // No step is played by hand here: the five moves come from going on from hint to hint.
  EXPECT_EQ(Painting().MovesMade(), 5);
  EXPECT_TRUE(game.Log().Contains("No more hints left"));
}

// With every try of generation in a frame of its own, nothing of a level can be played until it is
// whole, and it is the level that generation at once gives: after a reset and on the way in.
TEST_F(CompositionGallery, ALevelGeneratedOverFramesIsPlayedOnlyWhenWhole) {
  Open(22);
  const CompRGBPaintingModel target = Manager().CurrentPuzzle()->Solution().PaintingModel();
  // Any time spent is more than a negative slice, so a frame ends after one try.
  Manager().generationSliceMilliseconds = -1;
  Manager().RequestReset();
  game.RunFrames();
  int frames = 0;
  // The limit of 100 frames keeps a generation that never ends from hanging the test. A reset is
  // requested in each round, so reaching Playing also shows that these requests don't start the
  // work over again.
  for (; Manager().CurrentPhase() != Phase::Playing && frames < 100; ++frames) {
    EXPECT_EQ(Manager().CurrentPuzzle(), nullptr);
    EXPECT_FALSE(Manager().ShowNextHint());
    Manager().RequestUndoMove();
    Manager().RequestReset();
    game.RunFrames();
  }
  // Without a single round the checks inside the loop would have passed without being run.
  EXPECT_GT(frames, 0);
  ASSERT_TRUE(Manager().CurrentPuzzle());
  EXPECT_EQ(Manager().CurrentPuzzle()->Solution().PaintingModel(), target);
  EXPECT_EQ(Painting().MovesMade(), 0);
  // Goes on to level 23, which is generated in the same small slices on the way in.
  PlayLevel();
  EXPECT_EQ(Manager().CurrentLevelIndex(), 23);
  ReachLevel();
  Solve();
  EXPECT_TRUE(Manager().CheckIfPuzzleSolved());
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
}

TEST_F(CompositionGallery, UndoAndTheColumnWaitForARunningMove) {
  Open(52);
  const auto steps = Solution();
  Play(steps[0]);
  // At a twentieth of the speed the move is still running when both taps arrive.
  Time().SetScale(0.05f);
  Begin(steps[1]);
  const int moveIndex = Painting().MoveIndex();
  game.Tap("UndoButton");
  // Picks the icon after the current one, going from 5 back to 0, so that a tap that was let
  // through would change the move index.
  game.Tap(*Manager().moveIndicators->Icons()[(moveIndex + 1) % 6]);
  // If the move had already ended, the taps would have proved nothing, so the test stops here.
  ASSERT_FALSE(Painting().AcceptsInput());
  EXPECT_EQ(Painting().MoveIndex(), moveIndex);
  EXPECT_TRUE(Buttons().empty());
  Time().SetScale(1);
  AwaitMove(1);
  // The remaining steps fit only if the tap on undo was dropped and not kept for later.
  for (const SolutionStep& step : std::span(steps).subspan(2)) Play(step);
  EXPECT_EQ(Manager().CurrentPhase(), Phase::Solved);
}

TEST_F(CompositionGallery, ALevelIsSolvedOnceAndASwitchCancelsItsExit) {
  Open(5);
  Solve();
  EXPECT_TRUE(Buttons().empty());
  game.Tap("UndoButton");
  game.Tap("RestartButton");
  EXPECT_FALSE(Manager().ShowNextHint());
  Manager().SolvePuzzle();
  EXPECT_TRUE(Manager().CheckIfPuzzleSolved());
  game.RunFor(6);
  // Solving again while the level is on its way out must not advance twice: it goes from 5 to 6,
  // not to 7.
  EXPECT_EQ(Manager().CurrentLevelIndex(), 6);
  EXPECT_EQ(Score(5), 3);

  ReachLevel();
  Solve();
  // The exit of level 6 is already under way. If it weren't cancelled, it would lead on to 7
  // during the wait.
  Manager().GoToLevel(3);
  game.RunFor(4);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 3);
  EXPECT_EQ(Score(3), -1);
  // The player's painting rests at x = 3, so a slide that was cut short must not leave it
  // elsewhere.
  EXPECT_EQ(Manager().paintings.player->Object().Position().x, 3);
}

TEST_F(CompositionGallery, TheWallMayOpenAtAnyMomentOfALevel) {
  // Lets the given time pass, then opens the wall for half a second and closes it again.
  const auto glanceAtWall = [&](double after) {
    game.RunFor(after);
    game.OpenWall();
    game.RunFor(0.5);
    game.CloseWall();
  };
  Open(9);
  for (const SolutionStep& step : Solution()) {  // While a line grows or paint spreads.
    Begin(step);
    glanceAtWall(0);
    game.RunFor(0.3);
  }
  ReachLevel();
  ASSERT_EQ(Manager().CurrentLevelIndex(), 10);
  for (const double after : {0.9, 1.9}) {  // While the paintings slide out, and in.
    Open(9);
    Solve();
    glanceAtWall(after);
    ReachLevel();
    EXPECT_EQ(Manager().paintings.player->Object().Position().x, 3);
    Solve();
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Solved);
  }
}

TEST_F(CompositionGallery, ARepeatedMoveSharesItsIconOnlyWhereThePlayerChooses) {
  const auto highlighted = [] {
    std::vector<std::string> names;
    for (const auto& icon : Manager().moveIndicators->Icons()) {
      if (icon->highlightView->IsActiveSelf()) names.push_back(icon->MoveType()->Name());
    }
    return names;
  };
  Open(7);
  EXPECT_EQ(Manager().moveIndicators->Icons().size(), 6u);
  EXPECT_TRUE(game.IsActive("Connector"));
  Open(55);
  EXPECT_EQ(Manager().moveIndicators->Icons().size(), 7u);
  EXPECT_FALSE(game.IsActive("Connector"));
  // The seven icons have indices 0 to 6, so move 7 has none at its own index and the highlight
  // must go to the icon it shares.
  Painting().SetNextMove(7);
  EXPECT_THAT(highlighted(), ElementsAre("Right"));
}

TEST_F(CompositionGallery, HatchingComesOnInTheMiddleOfAColourMove) {
  Open(4);
  const auto steps = Solution();
  Play(steps[0]);
  // The level is already open, so the setting has to reach planes that are on show.
  GlobalGameSettings::Instance().ColorBlindModeEnabled.SetValue(true);
  game.RunFor(0.3);
  Play(steps[1]);
  EXPECT_EQ(Manager().CurrentPhase(), Phase::Solved);
  for (const auto& plane : Manager().paintings.solution->Planes()) {
    const Material& material = *plane->Get<Renderer>()->SharedMaterial();
    // Compares two truths, so it fails both for a red plane without hatching and for hatching on
    // another colour.
    EXPECT_EQ(material.GetFloat("_EnableMirrorHatch") == 1, material.GetColor() == palette::kRed);
  }
}

TEST_F(CompositionGallery, ALevelWithoutATargetLeavesTheWallUsable) {
  ReachLevel();
  // An up-down line has no start on an empty painting, so no target can be made for level 1. The
  // change comes before that level is entered.
  CompRGBLevelData::Instance().Levels[1].Moves.items = {CompRGBPuzzleMove::Named("UpDown")};
  PlayLevel();
  EXPECT_THAT(game.Log().TakeErrors().back(), testing::HasSubstr("No target"));
  game.OpenWall();
  game.RunFor(2);
  game.TapAndWait("LevelIcon0");
  PlayLevel();
  // The earlier errors were taken out of the log. A new one means that level 0 could be played
  // again and led to level 1 once more.
  EXPECT_FALSE(game.Log().TakeErrors().empty());
}

TEST_F(CompositionGallery, TheMusicFollowsChapterLevelAndStory) {
  game.RunFor(2);
  EXPECT_EQ(GlobalParameter("Quote"), 1);
  EXPECT_FALSE(CompRGBGlobalData::IsSimulation());
  Open(9);
  game.RunFor(6);
  EXPECT_EQ(GlobalParameter("Quote"), 0);
  EXPECT_EQ(MusicPlayer::DeStijlMusicInst().State(), PlaybackState::Playing);
  EXPECT_EQ(MusicPlayer::DeStijlMusicInst().Parameter("Niveau"), 3);
  EXPECT_EQ(MusicPlayer::DeStijlMusicInst().Parameter("Level"), 9);
}

TEST_F(CompositionGallery, AnInstallationHasNoSignsAndNoStoriesAfterALevel) {
  Open(1);
  EXPECT_TRUE(game.IsActive("VellumereSign"));
  EXPECT_EQ(Painting().PaintingModel().WorldWidth(), 4);
  CompRGBDebugSettings::Instance().InstallationMode = true;
  // The level is opened again so that it is set up with the new mode.
  Open(1);
  EXPECT_FALSE(game.IsActive("VellumereSign"));
  Solve();
  // Too short for the usual way out, in which the paintings are still sliding at 0.9, yet the next
  // level must already be playable.
  game.RunFor(0.9);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 2);
  EXPECT_EQ(Manager().CurrentPhase(), Phase::Playing);
}

TEST_F(CompositionGallery, DebugKeysStepSolveAndTurn) {
  Open(11);
  game.TapKey(Key::T);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 11) << "they are off for players";
  GlobalGameSettings::Instance().EnableKeyboardDebug = true;
  game.TapKey(Key::T);
  const SceneObject& painting = Manager().paintings.player->Object();
  game.TapKey(Key::T, {Key::LeftCtrl});
  EXPECT_EQ(painting.LocalEuler().z, 90);
  game.TapKey(Key::T, {Key::LeftCtrl});
  // The painting has to turn in place, without leaving its resting position.
  EXPECT_EQ(painting.Position().x, 3);
  game.TapKey(Key::Space);
  game.RunFor(3);
  // The plain T went back to level 10. Space solves that level and its exit leads to 11 again,
  // while the score of 10 stays at -1.
  EXPECT_EQ(Manager().CurrentLevelIndex(), 11);
  EXPECT_EQ(Score(10), -1) << "no move, no score";
  game.TapKey(Key::O);
  EXPECT_EQ(Manager().currentHintIndex.Value(), 7);
}

TEST_F(CompositionGallery, ADisplaySwitchFollowsInstallationMode) {
  SceneObject& holder = CreateObject("Holder");
  const SceneObject& child = holder.AddChild("KioskOnly");
  holder.Add<CheckDisplayInstallationMode>(true);
  // Adding the component is enough to switch the child off, as no frame has run yet. The later
  // change of mode is picked up by running frames.
  EXPECT_FALSE(child.IsActiveSelf());
  CompRGBDebugSettings::Instance().InstallationMode = true;
  game.RunFrames();
  EXPECT_TRUE(child.IsActiveSelf());
}

TEST_F(CompositionGallery, OnlyThePlayersPaintingIsMirroredAndBothAreTurned) {
  Open(49);
  // Gives the direction and length that the view's own x axis has in the world.
  const auto across = [](const CompRGBPaintingView& view) {
    return Vec2(view.Object().ToWorld({1, 0, 0}) - view.Object().Position());
  };
  EXPECT_LT(Distance(across(*Manager().paintings.solution), Vec2(1, 1)), 1e-4f);
  // Turning (1, 0) by 45 degrees and stretching it gives (1, 1). Mirrored first, it is (-1, 0) and
  // the same turn gives (-1, -1). Mirroring after the turn would give (-1, 1) instead.
  EXPECT_LT(Distance(across(*Manager().paintings.player), Vec2(-1, -1)), 1e-4f);

  Manager().ShowNextHint();
  game.RunFor(0.5);
  const SceneObject& marker = game.Find<CompRGBHintView>().Object();
  // Normalized because only the direction matters, not the scale of the marker.
  const Vec2 writing = Normalized(Vec2(marker.ToWorld({1, 0, 0}) - marker.Position()));
  EXPECT_LT(Distance(writing, Vec2(1, 0)), 1e-4f) << "the hint's number can be read";
}

TEST_F(CompositionGallery, ACancelledFastForwardKeepsWhatWasUnlocked) {
  // Opening level 10 first puts the unlocked level well ahead of where the fast forward will run.
  Open(10);
  Open(2);
  auto& debug = game.Find<CompositionDebugTools>();
  const Routine run = debug.StartRoutine(debug.DebugFastForwardGame(6));
  game.RunUntil([] { return Manager().CurrentLevelIndex() == 4; }, 3);
  debug.CancelDebugFastForward();
  // Cancelling doesn't end the routine on the spot, so its end is awaited before checking what it
  // leaves behind.
  game.RunUntil([&] { return !run.IsRunning(); }, 1);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 4);
  EXPECT_EQ(Manager().GetUnlockedLevelIndex(), 10);
  EXPECT_FALSE(Manager().Wall()->IsSnapshotMissing(4));
  EXPECT_THAT(Icon(4).PaintingTitleText->GetText(), testing::HasSubstr("You 1 "));
  // The fast forward must not leave this shared setting on, or levels opened later would skip
  // their commands too.
  EXPECT_FALSE(CompRGBDebugSettings::Instance().SkipPreLevelCommands);
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
