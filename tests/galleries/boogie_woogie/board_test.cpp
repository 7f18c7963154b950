/*
 * Plays single boards in the running gallery and checks hits, misses, undos, restarts, flips and
 * tunnels, both in the model and in what is shown. A test opens a level of the table or a small
 * board laid out by hand, then sends cubes by tapping entrances. Sending through the player waits
 * until the cube has been judged, while a bare tap leaves it running for tests that step in
 * midway. Where a test needs a rare layout, it first searches for a seed that produces one.
 */
#include "core/helpers/list_extensions.h"
#include "shell/audio/music_player.h"
#include "shell/save/global_game_settings.h"
#include "tests/galleries/boogie_woogie/gallery_fixture.h"

namespace vlmr::ZeduzeDuraru {
namespace {

using enum TileState;

class BoogieWoogieBoard : public GalleryFixture {
 protected:
  // The targets lie where the cubes of the solution stop.
  void OpenHash(const Placed& crossings, std::vector<int> solution, int extraMoves = kNoMoveLimit,
                bool tail = false) {
    BwDetails level = HashLevel(crossings, tail);
    level.nrOfTargets = static_cast<int>(solution.size());
    // Set far above what a small board needs, so that the skipped entrances alone settle where the
    // targets go.
    level.maxNrOfCrossingsPerTarget = 99;
    level.ExtraMoves = extraMoves;
    // Bars every entrance outside the solution from getting a target: for {0, 1} these are 2 to 7.
    // They can still be tapped, and tests send cubes from them to get a miss.
    for (int entrance = 0; entrance < 8; ++entrance) {
      if (std::ranges::count(solution, entrance) == 0)
        level.entranceIndicesToSkip.push_back(entrance);
    }
    Open(level);
    // The order counts too, as tests rely on which target comes first. A failed assertion leaves
    // this helper only, and the test body goes on.
    ASSERT_EQ(Model().TargetsEntrances, solution);
  }

  void RunUntilHeadIsOn(Vec2i cell) {
    // The head is looked up only once it is active. Depth is dropped from the distance, as the
    // head and the cells need not lie in one plane.
    const auto there = [&] {
      return game.IsActive("Path/Head") &&
             Distance(Vec2(game.Object("Path/Head").Position()), Model().GetWorldPos(cell)) < 0.2f;
    };
    game.RunUntil(there, 10);
  }
  // What the view shows, to be held against the model's state. The cell must have a crossing
  // piece.
  static TileState Shown(Vec2i cell) {
    return Board().View().Pieces().CrossingAt(cell)->CrossingState();
  }
  bool IsAdvising() const { return game.IsActive("PaintingText"); }
};

TEST_F(BoogieWoogieBoard, AHitStaysAMissFadesAndUndoGivesNoMoveBack) {
  OpenHash({}, {0, 1}, 2, true);
  player.Send(3);
  EXPECT_EQ(Board().nrOfTargetsFilled, 0);
  // A cube that misses must not go on blocking the cells it ran over.
  EXPECT_TRUE(Model().CellIsReachable({7, 0}));

  player.Send(0);
  game.RunFor(1);
  EXPECT_EQ(game.Object("TargetsFilled/Number").Get<Text>()->GetText(), "1 / 2");
  // Entrances 0 and 5 are the two ends of row 3, so the cube lying there closes both.
  EXPECT_FALSE(game.Offers("Entrance0") || game.Offers("Entrance5"));
  const Color road = Model().Details().ColorPalette->ColorOf(Road);
  EXPECT_NE(Board().View().Cells().ShownColor({4, 3}), road);

  game.Tap("UndoButton");
  EXPECT_EQ(Board().nrOfTargetsFilled, 0);
  EXPECT_EQ(Board().View().Cells().ShownColor({4, 3}), road);
  EXPECT_TRUE(game.Offers("Entrance0"));
  // Two targets and two extra moves make 4. The miss and the hit used 2, and the undo returned
  // none, so 2 are left.
  EXPECT_EQ(game.Object("MovesLeft/Number").Get<Text>()->GetText(), "2");
  // The earlier miss flipped nothing and so left no step to take back.
  game.Tap("UndoButton");
  EXPECT_TRUE(game.Log().Contains("nothing to undo"));
}

TEST_F(BoogieWoogieBoard, TheLastMoveHidesTheEntrancesAndOnlyARestartBringsThemBack) {
  OpenHash({}, {0, 1}, 0);
  player.Send(0);
  // The second of two moves, with none extra. It is only tapped, not sent, so that the next checks
  // see the cube still under way.
  player.TapEntrance(3);
  EXPECT_FALSE(game.Offers("Entrance1"));
  EXPECT_FALSE(IsAdvising()) << "the cube may still hit";
  game.RunUntil([&] { return IsAdvising(); }, 5);
  // An undo returns no move, so the entrances stay hidden and the advice stays up.
  game.Tap("UndoButton");
  EXPECT_FALSE(game.Offers("Entrance0"));
  EXPECT_TRUE(IsAdvising() && game.IsActive("RestartPrompt"));

  game.Tap("RestartButton");
  player.AwaitLevel();
  EXPECT_FALSE(IsAdvising() || game.IsActive("RestartPrompt"));
  EXPECT_TRUE(game.Offers("Entrance0"));
}

TEST_F(BoogieWoogieBoard, AStuckBoardAsksForAnUndoUntilItGetsOne) {
  // A level in which a later cube of the solution, sent first, spoils an earlier one.
  const BwDetails level = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(19);
  Open(level, SpoilingSeed(level));
  // Sends the last cube of the solution first, which the chosen seed guarantees to spoil the
  // board.
  player.Send(Model().TargetsEntrances.back());
  EXPECT_TRUE(IsAdvising() && Manager().Hud().undoBtn->IsPulsating());
  EXPECT_FALSE(game.Offers("Entrance0") || game.Offers("Entrance1"));

  game.Tap("UndoButton");
  EXPECT_FALSE(IsAdvising() || Manager().Hud().undoBtn->IsPulsating());
  // Solves from the first target on, which works only if the undo has put the board back as it was
  // built.
  player.Solve();
  EXPECT_TRUE(Board().CheckIfPuzzleSolved());
}

TEST_F(BoogieWoogieBoard, TappingTheSameEntranceHurriesTheCubeAndCostsNothing) {
  OpenHash({}, {0, 1});
  player.TapEntrance(0);
  const float normal = Board().playerMoveOneTileDuration;
  player.TapEntrance(0);
  player.TapEntrance(0);
  // The first tap starts the cube, and each of the two others halves its step: normal / 2 / 2. All
  // three count as one move.
  EXPECT_FLOAT_EQ(Board().playerMoveOneTileDuration, normal / 4);
  EXPECT_EQ(Board().nrOfPlayerMoves, 1);
  game.RunUntil([] { return Board().nrOfTargetsFilled == 1; }, 2);
  player.TapEntrance(1);
  // The hurry belongs to the one cube and must not carry over to the next.
  EXPECT_FLOAT_EQ(Board().playerMoveOneTileDuration, normal);
}

TEST_F(BoogieWoogieBoard, ACubeCutShortOverATargetMisses) {
  OpenHash({}, {0, 1});
  player.TapEntrance(5);  // It starts on the first target, and would go on to the far side.
  RunUntilHeadIsOn({10, 3});
  // Stops the cube but returns false, as there is no finished move to take back. Lying over a
  // target at that moment does not count as a hit.
  EXPECT_FALSE(Board().RequestUndoMove());
  EXPECT_FALSE(Board().IsCubeRunning());
  EXPECT_EQ(Board().nrOfTargetsFilled, 0);
  EXPECT_TRUE(Model().CellIsReachable({0, 3}));
}

TEST_F(BoogieWoogieBoard, AMissKeepsItsFlipsAndCanBeUndone) {
  // Entrance 1 has no target, so its cube misses, but it passes the victory on row 7, which flips
  // the turn at {3, 3}.
  OpenHash({{{5, 7}, Victory}, {{3, 3}, ClockWiseBlock}}, {0});
  player.TapEntrance(1);
  Board().CheckCanPuzzleBeSolved();  // Leaves the static grid active, under the running cube.
  game.RunUntil([] { return !Board().IsCubeRunning(); }, 5);
  EXPECT_TRUE(IsState(Model().GetStaticState({3, 3}), CounterClockWiseBlock));
  EXPECT_EQ(Shown({3, 3}), CounterClockWiseBlock);
  EXPECT_FALSE(IsAdvising()) << "another flip can mend it";

  game.Tap("UndoButton");
  // Unlike a miss that changed nothing, this one can be undone, and the turn must go back in the
  // model and on the board alike.
  EXPECT_TRUE(IsState(Model().GetStaticState({3, 3}), ClockWiseBlock));
  EXPECT_EQ(Shown({3, 3}), ClockWiseBlock);
}

TEST_F(BoogieWoogieBoard, ACubeJudgedOnItsWayToAVictoryFlipsNothing) {
  OpenHash({{{5, 7}, Victory}, {{3, 3}, ClockWiseBlock}}, {0});
  // Half a second is 15 frames here, which leaves time to tap undo while the head is still at the
  // victory.
  BWVisualSettings::Instance().playerMoveOneTileDurationDefault = 0.5f;
  player.TapEntrance(1);
  RunUntilHeadIsOn({5, 7});
  game.Tap("UndoButton");
  // Four steps' worth of time, in which a flip still pending would show.
  game.RunFor(2);
  EXPECT_TRUE(IsState(Model().GetRuntimeState({3, 3}), ClockWiseBlock));
  EXPECT_EQ(Shown({3, 3}), ClockWiseBlock);
}

TEST_F(BoogieWoogieBoard, AVictoryAtTheEndOfATunnelFlipsAndTheHeadGrowsBack) {
  BwDetails level = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(27);
  level.nrOfTargets = 1;
  // Simulates the first target's run on the board of this seed and looks for a tile that is a
  // victory and was reached through a tunnel.
  const auto jumpsOntoVictory = [&](int seed) {
    BWPaintingModel model = Generated(level, seed);
    return std::ranges::any_of(model.SimulateRun(model.TargetsEntrances[0]).path, [](auto& tile) {
      return tile.throughTunnel && IsState(tile.PathState, Victory);
    });
  };
  Open(level, FirstSeed(jumpsOntoVictory));
  // A copy, taken before play. The run is carried out on it by logic alone, and the played board
  // must end up the same.
  BWPaintingModel expected = Model();
  expected.ExecuteEntrance(expected.TargetsEntrances[0]);
  player.Solve();
  EXPECT_TRUE(Board().CheckIfPuzzleSolved());
  EXPECT_EQ(Picture(Model()), Picture(expected));
  // The jump through the tunnel shrinks the head, so it must have its full cell width again at the
  // end.
  EXPECT_NEAR(game.Object("Path/Head").LocalScale().x, Model().GetCellSize().x, 1e-3);
}

TEST_F(BoogieWoogieBoard, AVictoryOnATurnStaysInItsListAndShowsAsTheVictory) {
  const BwDetails level = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(30);
  // Finds a victory whose cell is still listed among the turns it replaced.
  const auto turnReplaced = [](const BWPaintingModel& model) -> std::optional<Vec2i> {
    for (const Vec2i& cell : model.VictoryCrossings) {
      if (ListExtensions::Contains(model.CsCrossings, cell)) return cell;
    }
    return std::nullopt;
  };
  Open(level,
       FirstSeed([&](int seed) { return turnReplaced(Generated(level, seed)).has_value(); }));
  const Vec2i cell = turnReplaced(Model()).value();
  EXPECT_EQ(Model().GetStaticState(cell), Road | UsedCrossing | Victory);
  EXPECT_TRUE(dynamic_cast<VictoryObstacle*>(Board().View().Pieces().CrossingAt(cell)));
  // Flips a copy, so the open board stays as it is. The flip must not make a turn again of a cell
  // that is merely still in the list.
  BWPaintingModel flipped = Model();
  flipped.FlipCrossingsLogically();
  EXPECT_EQ(flipped.GetStaticState(cell), Road | UsedCrossing | Victory);
}

TEST_F(BoogieWoogieBoard, ARestartInMidRunLeavesNothingBehind) {
  Open(19);
  const std::string built = Picture(Model());
  player.TapEntrance(Model().TargetsEntrances[0]);
  // Two frames are enough for the music to follow the cube, and few enough that it is still
  // running at the restart.
  game.RunFrames(2);
  EXPECT_GT(MusicPlayer::ZeduzeDuraruMusicInst().Parameter("CubeTravel"), 0);
  game.Tap("RestartButton");
  player.AwaitLevel();
  EXPECT_EQ(Picture(Model()), built);
  EXPECT_FALSE(game.IsActive("Path"));
  EXPECT_EQ(MusicPlayer::ZeduzeDuraruMusicInst().Parameter("CubeTravel"), 0);
}

TEST_F(BoogieWoogieBoard, ACubeClearedInMidRunStopsAndTakesEvenALooseHeadAlong) {
  OpenHash({{{7, 3}, ClockWiseBlock}}, {0}, kNoMoveLimit, true);
  // The test's own cube runs on a copy of the model but draws with the open board's pieces.
  BWPaintingModel model = Model();
  BoardPieces& pieces = Board().View().Pieces();
  const FloatVariable step(0.2f);
  AiPath cube(model, pieces, model.Entrances[0], model.SimulateRun(0), step);
  Random random;
  cube.UpdateSnakeColors(random);
  cube.AddSnakeToGrid();
  // The cube covers the only turn, whose piece goes until the redraw brings it back.
  EXPECT_FALSE(game.IsActive("Crossing"));
  cube.RedrawDestroyedCrossings();
  EXPECT_TRUE(game.IsActive("Crossing"));

  const Routine run = Board().StartRoutine(cube.StartMovingIn());
  // At 0.2 seconds a step this stops the clock between two steps, with the head on its way.
  game.RunFor(0.5);
  const Vec3 place = cube.GetSnakeHead()->Position();
  // Lets the head loose in mid-run. It must not jump, and the clearing below has to remove it all
  // the same.
  AiPath::OnCrossingAnimationCompleted(*cube.GetSnakeHead());
  EXPECT_LT(Distance(cube.GetSnakeHead()->Position(), place), 1e-4f);
  cube.Clear();
  game.RunFor(0.5);
  EXPECT_FALSE(run.IsRunning() || game.IsActive("Head") || game.IsActive("Tail"));
}

TEST_F(BoogieWoogieBoard, TheOverlaysStayOnThroughAnUndo) {
  OpenHash({{{3, 3}, ClockWiseBlock}}, {0, 1});
  EXPECT_FALSE(game.IsActive("Guidance"));
  game.Tap("OverlayButton");
  player.Send(0);
  game.Tap("UndoButton");
  EXPECT_TRUE(game.IsActive("Guidance"));
  // One tap turns the overlay off, so the undo has not put the button out of step with what is
  // shown.
  game.Tap("OverlayButton");
  EXPECT_FALSE(game.IsActive("Guidance"));
}

TEST_F(BoogieWoogieBoard, ColourBlindModeHatchesTheTwoTurnsOppositeWays) {
  OpenHash({{{3, 7}, ClockWiseBlock},
            {{7, 3}, CounterClockWiseBlock},
            {{3, 3}, Tunnel},
            {{7, 7}, Tunnel}},
           {0}, kNoMoveLimit, true);
  // The product is 0 while the hatch is off, whatever the angle, and otherwise gives the angle
  // with its sign.
  const auto slant = [](Vec2i cell) {
    const Material& material =
        *Board().View().Pieces().CrossingAt(cell)->Background->SharedMaterial();
    return material.GetFloat("_Angle") * material.GetFloat("_EnableHatch");
  };
  EXPECT_EQ(slant({3, 7}), 0);
  // Set while the board is open, so the pieces already drawn have to change.
  GlobalGameSettings::Instance().ColorBlindModeEnabled.SetValue(true);
  EXPECT_EQ(slant({3, 7}), -1);
  EXPECT_EQ(slant({7, 3}), 1);
  game.Screenshot();  // Compiles the shader.
  player.Solve();     // The tail tints the tunnel, without an error.
}

}  // namespace
}  // namespace vlmr::ZeduzeDuraru
