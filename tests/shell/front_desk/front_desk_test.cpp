/*
 * Plays the real front desk scene, with its own script, by touch and checks the conversation, the
 * sliding picker of paintings and what is kept between visits. The fixture's helpers follow one
 * visit: hear the welcome, wait for the options, answer, then read which painting rests in the
 * middle. Other tests feed the desk's runner a few lines of script to try a single command. The
 * last test misspells the desk's script in several ways and walks through the conversation to see
 * that a painting or an option can still be reached.
 */
#include <gmock/gmock.h>

#include "engine/localisation/localization.h"
#include "engine/storage/data_file.h"
#include "engine/text/text.h"
#include "engine/ui/looping_list.h"
#include "shell/front_desk/dialogue_functions.h"
#include "shell/front_desk/front_desk_scene.h"
#include "shell/front_desk/game_picker_service.h"
#include "shell/game/game_manager.h"
#include "shell/save/global_game_settings.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using enum GalleryType;
using testing::HasSubstr;

constexpr GalleryType kGalleries[] = {TheStyle, ZeduzeDuraru, DarIrovUved, RedTree, Suprematism};

std::string SceneOf(GalleryType gallery) { return std::string(NamesOf(gallery).scene); }

// The desk, with an empty room behind each painting.
std::vector<SceneDefinition> DeskAndEmptyGalleries() {
  // The desk comes first, so the game opens there, and the misspelling test below relies on this
  // when it replaces the build function of scenes.front().
  std::vector<SceneDefinition> scenes{{"FrontDesk", BuildFrontDeskScene}};
  for (const GalleryType gallery : kGalleries) scenes.push_back({SceneOf(gallery), [] {}});
  return scenes;
}

class FrontDeskTest : public testing::Test {
 protected:
  FrontDeskTest() { game.Use(PointerDevice::Touch); }

  Text& Line() { return *game.Object("Desk/Line").Get<Text>(); }
  LoopingList& List() { return game.Find<LoopingList>(); }

  void AwaitOptions() {
    // Gives the options just answered time to go. Without it the search could be satisfied at once
    // by the old Option0. The 0.6 s at the end leave time to settle before a test taps or
    // measures.
    game.RunFor(0.3);
    game.RunUntil([&] { return game.IsActive("Desk/Option0"); }, 12);
    game.RunFor(0.6);
  }
  void Answer(int option) {
    game.Tap("Desk/Option" + std::to_string(option));
    AwaitOptions();
  }
  void HearTheWelcome() {
    game.RunFor(4);
    game.Tap("Desk/Bubble");
    AwaitOptions();
  }
  std::string PaintingInTheMiddle() {
    // The middle item means something only once the list has stopped. It is an index into
    // GamesToPickFrom, and value() and at() throw if there is none or it is out of range.
    EXPECT_TRUE(List().IsAtRest());
    return SceneOf(game.Find<GamePickerService>().GamesToPickFrom.at(List().CenterItem().value()));
  }
  // The source needs a node called Test, where the run starts. The empty name keeps the one the
  // desk's dialogue was started with, so line ids such as Stories find their texts. Callers
  // therefore let the desk start first, with two frames.
  void RunScript(std::string_view source) {
    auto& runner = game.Find<DialogueRunner>();
    runner.Add(DialogueProgram::Compile("Test", source));
    runner.StartDialogue("Test", "");
  }

  GameDriver game{{.scenes = DeskAndEmptyGalleries(), .frameTime = 1.0f / 30}};
};

TEST_F(FrontDeskTest, EachAnswerHasItsSuggestion) {
  HearTheWelcome();
  EXPECT_THAT(Line().GetText(), HasSubstr("Tell me"));
  int option = 0;
  for (const GalleryType suggested : {TheStyle, ZeduzeDuraru, RedTree}) {
    // Options 0, 1 and 2 are paired with the three suggestions in order.
    Answer(option++);
    EXPECT_EQ(PaintingInTheMiddle(), SceneOf(suggested));
    // 640 is the middle of a window 1280 wide, so the painting is checked on the screen as well as
    // in the list.
    EXPECT_NEAR(game.ScreenPoint("Picker/" + SceneOf(suggested)).x, 640, 1);
    EXPECT_THAT(Line().GetText(), HasSubstr(GameManager::GetLocalizedGalleryName(suggested)));

    // The first option beside a suggestion goes back to the question, which brings another
    // greeting and puts the picker away for the next round.
    Answer(0);
    EXPECT_THAT(Line().GetText(), HasSubstr("Second thoughts"));
    EXPECT_FALSE(game.Find<GamePickerService>().IsGameSelectionVisible());
  }
  EXPECT_THAT(game.Log().Warnings(), testing::IsEmpty());
}

TEST_F(FrontDeskTest, EveryPaintingLeadsToItsGalleryAndTheDeskRemembersTheVisitor) {
  HearTheWelcome();
  Answer(1);
  for (const GalleryType gallery : kGalleries) {
    game.Tap("Picker/" + SceneOf(gallery) + "/Enter");
    game.RunFrames(2);
    ASSERT_EQ(TheWorld().SceneName(), SceneOf(gallery));

    // One of the five returns goes through a full relaunch, where the earlier answer can come only
    // from what was saved. The others just load the desk again.
    if (gallery == RedTree) {
      game.Relaunch();
    } else {
      game.LoadScene("FrontDesk");
    }
    AwaitOptions();
    // The visitor answered once, before the loop. Getting the same suggestion back after every
    // gallery shows that the answer is remembered.
    Answer(0);
    EXPECT_EQ(PaintingInTheMiddle(), SceneOf(ZeduzeDuraru));
  }
}

TEST_F(FrontDeskTest, QuittingAtTheDeskKeepsTheAnswerUnlessSavingIsOff) {
  // The pass without saving has to come first: it leaves no answer behind, so the second pass can
  // begin with the first welcome again.
  for (const bool saving : {false, true}) {
    HearTheWelcome();
    Answer(2);
    GlobalGameSettings::Instance().EnableSave = saving;
    game.Relaunch();
    game.RunFrames(2);
    EXPECT_EQ(Line().GetText().starts_with("Welcome back"), saving);
  }
}

TEST_F(FrontDeskTest, InATallWindowADragBringsTheOtherGalleriesAndEntersNone) {
  game.Resize({720, 1280});
  HearTheWelcome();
  Answer(0);
  // Moves 380 to the left along the rail, in a window 720 wide. The press begins among the
  // paintings, so it must count as a drag and not as a tap that enters one.
  game.Drag(Vec2(540, game.ScreenPoint("Rail").y), Vec2(160, game.ScreenPoint("Rail").y));
  game.RunFor(1);
  ASSERT_EQ(TheWorld().SceneName(), "FrontDesk");
  EXPECT_EQ(PaintingInTheMiddle(), SceneOf(DarIrovUved));
}

TEST_F(FrontDeskTest, TheKeyTogglesThePickerAndAnAbsentGalleryDoesNoHarm) {
  game.RunFrames(2);
  auto& picker = game.Find<GamePickerService>();
  // The second press calls off the slide that the first one began. The rail must then be back
  // beyond the right edge, at 1280, with the list standing still.
  game.TapKey(Key::T);
  game.TapKey(Key::T);
  game.RunFor(1);
  EXPECT_GE(game.ScreenRect("Rail").x, 1279);
  EXPECT_TRUE(List().IsAtRest()) << "the slide that was called off must not start a spin";

  // Title has no painting in the picker. The spin must still end with one in the middle instead of
  // running on or failing.
  picker.StartSuggestGameSimulation(Title);
  game.RunFor(4);
  EXPECT_EQ(PaintingInTheMiddle(), SceneOf(Suprematism));
}

TEST_F(FrontDeskTest, ThePickerKeepsItsTimesAndLeavesFromTheFirstPainting) {
  game.RunFrames(2);
  // Kept for the end of the test, where putting the picker away has to bring this same item back
  // to the middle.
  const std::optional<int> atTheStart = List().CenterItem();
  ASSERT_NE(atTheStart, 3);
  game.Find<GamePickerService>().StartSuggestGameSimulation(RedTree);

  game.RunFor(0.4);
  EXPECT_NEAR(game.ScreenRect("Rail").x, 0, 1) << "slid in";
  EXPECT_EQ(List().Velocity(), 5000) << "spinning to the right";
  // The checks fall at 0.4, 2.2, 3.0 and 3.5 s after the start: slid in and at full speed, still
  // at full speed, slowing down, and at rest on the painting asked for. Changing one of the
  // picker's times means checking all of these.
  game.RunFor(1.8);
  EXPECT_EQ(List().Velocity(), 5000) << "still spinning freely";
  game.RunFor(0.8);
  EXPECT_GT(List().Velocity(), 0) << "coming to rest in the same direction";
  EXPECT_LT(List().Velocity(), 5000);
  game.RunFor(0.5);
  EXPECT_EQ(PaintingInTheMiddle(), SceneOf(RedTree));

  // The list jumps back to its first item within a frame, while the rail still needs up to 0.3 s
  // to leave the screen.
  game.Find<GamePickerService>().ShowGamePicking(false);
  game.RunFrames();
  EXPECT_EQ(List().CenterItem(), atTheStart);
  game.RunFor(0.3);
  EXPECT_GE(game.ScreenRect("Rail").x, 1279);
}

TEST_F(FrontDeskTest, DontWaitHoldsForOneLineOnly) {
  game.RunFrames(2);
  RunScript("node Test\n  do DontWait\n  say Puzzles\n  say Stories\n  say Drawing\n");
  // Nobody taps. Puzzles moves on by itself because of DontWait, then Stories waits as usual, so
  // Drawing is not reached even after 5 s.
  game.RunFor(5);
  EXPECT_EQ(Line().GetText(), "A story to follow");
}

TEST_F(FrontDeskTest, AGestureWithoutANameIsPassedOver) {
  game.RunFrames(2);
  RunScript("node Test\n  do Gesture\n  do DontWait\n  say Stories\n");
  game.RunFor(3);
  // The missing name costs one warning, and the commands and the line after it still run.
  EXPECT_THAT(game.Log().Warnings(), testing::ElementsAre(HasSubstr("Gesture")));
  EXPECT_EQ(Line().GetText(), "A story to follow");
}

TEST_F(FrontDeskTest, LoadLevelSavesFirstAndPassesOverAnUnknownScene) {
  game.RunFrames(2);
  int saves = 0;
  const Trackable listener;
  GameManager::Instance()->onSave.Connect(listener, [&] { ++saves; });
  // Without a name, and with a scene that does not exist, the command logs an error and the script
  // goes on. Neither of them saves: the single save belongs to Tree.
  RunScript("node Test\n  do LoadLevel\n  do LoadLevel Attic\n  do LoadLevel Tree\n");
  game.RunFrames(2);
  EXPECT_EQ(game.Log().TakeErrors().size(), 2);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(TheWorld().SceneName(), "Tree");
}

TEST_F(FrontDeskTest, TheScriptIsWholeAndFitsInEveryLanguage) {
  game.Resize({720, 1280});  // With the smallest bubble.
  game.RunFrames(3);
  const DialogueProgram script = DialogueProgram::Load("FrontDesk");
  EXPECT_THAT(script.BrokenJumps(), testing::IsEmpty());
  const Localization& terms = Service<Localization>();
  for (const std::string& language : terms.Languages()) {
    for (const std::string& id : script.LineIds()) {
      // value() throws when a language has no text for a line, so a missing translation fails the
      // test as well as one that is too long.
      Line().SetText(terms.FindIn(language, "Yarn_FrontDesk/" + id).value());
      EXPECT_GE(Line().Layout().size, 24) << Line().GetText();
    }
  }
}

// One slip in the desk's script, which is reported once, when the desk opens. However the
// conversation then goes, and after a relaunch, a painting is in reach.
TEST(FrontDeskScript, AMisspeltNameIsReportedAtItsLineAndTheVisitorIsNeverStuck) {
  const std::string script = ReadDataText("dialogue/FrontDesk.dialogue").value();
  const struct {
    std::string_view name, misspelt, error;
    bool toldOnlyAtLoad = false;  // What the fault costs is not told again as the visitor plays.
  } cases[] = {
      {"node Start", "node Strat",
       "dialogue/FrontDesk.dialogue: start node: expected one of Question, Returning, Strat, "
       "Suggestion, found \"Start\" (the node Strat is reached by nothing)",
       true},
      {"jump Question", "jump Qestion",
       "dialogue/FrontDesk.dialogue:6: jump: expected one of Question, Returning, Start, "
       "Suggestion, found \"Qestion\"",
       true},
      {"do ShowGameSuggestion", "do ShowGameSugestion",
       "dialogue/FrontDesk.dialogue:42: do: expected one of DontWait, Gesture, HideGamePicker, "
       "LoadLevel, PersonalizeExperience, ShowGameSuggestion, wait, found \"ShowGameSugestion\""},
      {"node Suggestion", "node Suggestion\t",
       "dialogue/FrontDesk.dialogue:41: expected spaces, not tabs", true},
      // Told at the header alone: the jumps to it at lines 14 and 39 are not told again.
      {"node Suggestion", "node Suggestion!",
       "dialogue/FrontDesk.dialogue:41: expected the node's name: one word of letters, digits and "
       "underscores, found \"Suggestion!\"; the node Suggestion is left out",
       true},
  };
  for (const auto& [name, misspelt, error, toldOnlyAtLoad] : cases) {
    std::string changed = script;
    // Only the first place where the name occurs is changed. The name has to occur in the script,
    // or replace() throws.
    changed.replace(changed.find(name), name.size(), misspelt);
    std::vector<SceneDefinition> scenes = DeskAndEmptyGalleries();
    // The function keeps its own copy of the changed script, because the scene is built again on
    // relaunch. The scene has to be built before the script is replaced, since the runner does not
    // exist until then.
    scenes.front().build = [changed] {
      BuildFrontDeskScene();
      TheWorld().Find<DialogueRunner>()->dialogueScripts = {
          DialogueProgram::Compile("FrontDesk", changed)};
    };
    GameDriver game({.scenes = scenes, .frameTime = 1.0f / 30});
    game.Use(PointerDevice::Touch);
    game.RunFrames(2);
    EXPECT_THAT(game.Log().TakeErrors(), testing::ElementsAre(error)) << misspelt;

    // At each stop a painting is in reach, save during a choice of more options than fit beside
    // the picker; every option on offer is. The first answer, each time, is "Ask me again" in the
    // suggestion.
    const std::string painting = "Picker/" + SceneOf(TheStyle) + "/Enter";
    // Six stops of 5 s, with at most one tap at each: the first option if it can be tapped,
    // otherwise the bubble. That takes the visitor through the conversation and back again.
    const auto walk = [&](std::string_view when) {
      for (int stop = 0; stop < 6; ++stop) {
        game.RunFor(5);
        for (const char* option : {"Desk/Option0", "Desk/Option1", "Desk/Option2"}) {
          EXPECT_TRUE(!game.IsActive(option) || game.CanTap(option)) << misspelt << when << stop;
        }
        EXPECT_TRUE(game.CanTap(painting) || game.IsActive("Desk/Option1"))
            << misspelt << when << stop;
        for (const char* answer : {"Desk/Option0", "Desk/Bubble"}) {
          if (game.CanTap(answer)) {
            game.Tap(answer);
            break;
          }
        }
      }
    };
    walk(", stop ");
    if (toldOnlyAtLoad) EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty()) << misspelt;
    game.Relaunch();
    walk(", relaunched, stop ");
    // The relaunched desk meets the same fault again, so its reports are taken off the log here
    // without being compared.
    game.Log().TakeErrors();
  }
}

}  // namespace
}  // namespace vlmr
