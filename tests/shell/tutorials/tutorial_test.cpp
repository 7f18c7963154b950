/*
 * Starts tutorials through the scene's gameplay events and checks when they hold the clock, block
 * the controls behind them and let go again. A small room is built with a button outside the
 * tutorial and a dialogue of two lines tied to one event and level. The tests read and tap these
 * lines, interrupt them with a new start, or leave the scene. A second room uses a real script
 * with a misspelt node to check that the mistake is reported on opening and does not hang the
 * game.
 */
#include <gmock/gmock.h>

#include "core/helpers/game_time.h"
#include "engine/storage/data_file.h"
#include "engine/ui/canvas.h"
#include "shell/look/widgets.h"
#include "shell/tutorials/tutorial_panel.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

// Level 3 starts with two lines, borrowed from the front desk.
void BuildRoomWithTutorial() {
  // This button belongs to the game and not to the tutorial; whether it can be tapped shows if the
  // scene is blocked.
  AddButton(AddCanvas("Hud").Object(), "Undo", Centered({100, 100}));
  Tutorial& tutorial = Asset<Tutorial>("Test");
  tutorial.tutorialDialogue =
      DialogueProgram::Compile("FrontDesk", "node Hello\n  say Puzzles\n  say Stories\n");
  tutorial.node = "Hello";
  // The key joins the event with its level, so the same event at level 2, or another event at
  // level 3, finds nothing here.
  AddTutorials(10).tutorials[{kOnLevelGameplayStart, 3}] = tutorial;
}

class TutorialTest : public testing::Test {
 protected:
  void Start() { TutorialScripting::OfScene().OnLevelGameplayStartReceived(3); }
  void ReadAndTap(const Spot& spot) {
    // A line needs time to arrive before it can be tapped away; a tap straight after the start
    // does not pass it, as a test below relies on.
    game.RunFor(1.5);
    game.Tap(spot);
    game.RunFrames();
  }
  std::string Line() const { return game.Object("Tutorials/Line").Get<Text>()->GetText(); }

  GameDriver game{{.scenes = {{"Room", BuildRoomWithTutorial}}}};
};

TEST_F(TutorialTest, ItComesWithItsOwnEventAndHoldsTheGameUntilItIsTold) {
  TutorialScripting& scripting = TutorialScripting::OfScene();
  // None of these three may hold the clock: a level without a tutorial, another event at the right
  // level, and a tutorial without dialogue.
  scripting.OnLevelGameplayStartReceived(2);
  scripting.OnPuzzleSolvedReceived(3);
  scripting.System().StartTutorial(Asset<Tutorial>("WithoutDialogue"));
  EXPECT_FALSE(GameTime::IsPaused());

  Start();
  EXPECT_TRUE(GameTime::IsPaused());
  EXPECT_FALSE(game.CanTap("Undo"));
  ReadAndTap("Tutorials/Bubble");
  EXPECT_EQ(Line(), "A story to follow");
  // While a tutorial is modal, a tap in the middle of the screen carries it on as well as one on
  // the bubble.
  ReadAndTap(Vec2(640, 360));
  EXPECT_FALSE(GameTime::IsPaused());
  EXPECT_FALSE(scripting.System().ActiveTutorial());
  // The clock is released as soon as the last line is read, while the panel is still sliding out.
  // The button is free once the panel is gone.
  EXPECT_TRUE(game.IsActive("Tutorials/Panel"));

  game.RunFor(0.6);
  EXPECT_FALSE(game.IsActive("Tutorials/Panel"));
  EXPECT_TRUE(game.CanTap("Undo"));
}

TEST_F(TutorialTest, OneThatIsNotModalLeavesTheSceneWithinReach) {
  // The room has already been built, so the flag has to be looked up when the tutorial starts.
  Asset<Tutorial>("Test").modal = false;
  Start();
  game.RunFor(1);
  EXPECT_TRUE(game.CanTap("Undo"));
  EXPECT_TRUE(game.CanTap("Tutorials/Bubble"));
}

TEST_F(TutorialTest, ANewOneStartsOverDuringTheLastLineOrTheSlideOut) {
  // After one line the new start falls into the second and last line; after two it falls into the
  // slide-out, 0.1 seconds after the end.
  for (const int linesRead : {1, 2}) {
    Start();
    for (int i = 0; i < linesRead; ++i) ReadAndTap("Tutorials/Bubble");
    game.RunFor(linesRead == 1 ? 1 : 0.1);
    Start();
    // This tap comes right after the new start and must not use up its first line, nor may the old
    // slide-out close the new panel.
    game.Tap(Vec2(640, 360));
    game.RunFor(1);
    EXPECT_TRUE(GameTime::IsPaused());
    EXPECT_TRUE(game.CanTap("Tutorials/Bubble"));
    EXPECT_EQ(Line(), "A puzzle to chew on");
  }
}

TEST_F(TutorialTest, LeavingTheSceneLetsTheClockRun) {
  Start();
  game.RunFor(1);
  // The pause is global and would outlive the scene, leaving the next one frozen, if the tutorial
  // did not release it on the way out.
  game.LoadScene("Room");
  EXPECT_FALSE(GameTime::IsPaused());
}

// The guide's script with its first lesson's node misspelt.
void BuildRoomWithMisspeltTutorial() {
  std::string script = ReadDataText("dialogue/CompositionTutorials.dialogue").value();
  // The search has to succeed: if the script no longer contains this node, replace throws
  // std::out_of_range.
  script.replace(script.find("node Copy"), 9, "node Cpoy");
  Tutorial& tutorial = Asset<Tutorial>("Misspelt");
  tutorial.tutorialDialogue = DialogueProgram::Compile("CompositionTutorials", script);
  tutorial.node = "Copy";
  AddTutorials(10).tutorials[{kOnLevelGameplayStart, 0}] = tutorial;
}

TEST(MisspeltTutorial, IsReportedWithItsFileWhenTheSceneOpensAndEndsAtOnce) {
  GameDriver game{{.scenes = {{"Room", BuildRoomWithMisspeltTutorial}}}};
  // No tutorial has been started yet, so the message must come from checking the script when the
  // scene opens.
  game.RunFrames();
  EXPECT_THAT(game.Log().TakeErrors(),
              testing::ElementsAre(testing::AllOf(
                  testing::StartsWith("dialogue/CompositionTutorials.dialogue: start node: "
                                      "expected one of Around, "),
                  // In this scene no other lesson starts at the script's other nodes.
                  testing::HasSubstr(", Par, found \"Copy\" (the nodes Around, "),
                  testing::EndsWith(", Par are reached by nothing)"))));

  // The start node does not exist, so the tutorial ends at once. It must neither keep the clock
  // stopped nor repeat the message.
  TutorialScripting::OfScene().OnLevelGameplayStartReceived(0);
  game.RunFor(1);
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty()) << "reported once";
  EXPECT_FALSE(GameTime::IsPaused());
}

}  // namespace
}  // namespace vlmr
