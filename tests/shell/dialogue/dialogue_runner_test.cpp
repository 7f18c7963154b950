/*
 * Compiles short scripts in memory, plays them through a DialogueRunner and checks what reaches
 * the presenter, the variables and the log. The fixture wires a runner to a DialogueUI on a
 * hand-built canvas, and a test moves time on itself through the GameDriver. Commands that need no
 * waiting run inside StartDialogue, so some results can be checked before a frame has passed. The
 * slip tests swap the UI for a presenter that answers at once, to walk the whole of the desk's
 * script many times. Errors are taken off the log as they are checked, so each check sees just
 * what came after the last one.
 */
#include "shell/dialogue/dialogue_runner.h"

#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "engine/localisation/localization.h"
#include "engine/storage/data_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "shell/dialogue/dialogue_ui.h"
#include "shell/look/widgets.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Answers two commands for the object it sits on: Dye acts at once, while Open is a task that the
// run has to wait for.
class Curtain final : public Component, public IDialogueCommands {
 public:
  std::vector<ObjectCommand> DialogueCommands() override {
    // The 1 is the number of words wanted after the object's name, so words[0] is there to read:
    // `do Dye Curtain red` gives "red", and `do Dye Curtain` is turned down before the lambda
    // runs. Open states no number, and the extra word in `do Open Curtain wide` does no harm.
    return {{"Dye", "Dye", 1, [this](const CommandParameters& words) { colour = words[0]; }},
            {"Open", "Open", {}, {}, [](const CommandParameters&) { return Open(); }}};
  }
  // A second is long enough for a test to look at the log and the presenter while the command
  // after this one is still held back.
  static Task<> Open() { co_await WaitSeconds(1); }

  std::string colour;
};

// The lines are borrowed from the front desk.
class DialogueRunnerTest : public testing::Test {
 protected:
  DialogueRunnerTest() {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    ui.dialogueContainer = AddRect(canvas, "Box").Object();
    ui.lineText = AddTermText(*ui.dialogueContainer, "Line", "", {});
    ui.buttonContainer = AddRect(canvas, "Options").Object();
    ui.buttonContainer->Add<Column>();
    // The label is the one Text that the template puts in a button, and Offered() reads the
    // options back from these labels.
    ui.optionButtonTemplate = {"Option", [](SceneObject& object) -> Button& {
                                 AddText(RectOf(object).Object(), "Label", "");
                                 return object.Add<Button>();
                               }};
    // The container holds a button before the first choice comes, so the UI has to cope with one
    // that it did not make for the options on offer.
    ui.optionButtonTemplate.Instantiate(ui.buttonContainer.Get());
    // Has to be set while the object is still inactive: once it is active and frames run, a runner
    // left on automatic could start before the test has given it a script.
    runner.startAutomatically = false;
    logic.SetActive(true);
    game.RunFrames();
  }

  // Replaces whatever was loaded with one node, Start, so body holds only statements, each
  // indented and ended by a line break. The name says whose texts the line ids are looked up in.
  // Calling it again during a run puts the new run in place of the old one.
  void Run(const std::string& body, const std::string& name = "FrontDesk") {
    runner.ClearAll();
    runner.Add(DialogueProgram::Compile("Test", "node Start\n" + body));
    runner.StartDialogue(name);
  }
  // Asks to go on, as a visitor would. One request shows the rest of a line that is still being
  // typed, the next one leaves the line, and the tenth of a second gives the UI time to act on it.
  void Request() {
    ui.MarkLineComplete();
    game.RunFor(0.1);
  }
  std::string Line() const { return ui.lineText->GetText(); }
  std::vector<std::string> Offered() const {
    std::vector<std::string> labels;
    for (Text* text : ui.buttonContainer->GetAllInChildren<Text>())
      labels.push_back(text->GetText());
    return labels;
  }

  // The order of these members matters: the driver has to exist before objects are created, and
  // the storage and the UI before the runner that is given both. Destruction goes the other way,
  // so the driver outlives the references.
  GameDriver game;
  SceneObject& logic = CreateInactiveObject("Dialogue");
  InMemoryVariableStorage& variables = logic.Add<InMemoryVariableStorage>();
  DialogueUI& ui = logic.Add<DialogueUI>();
  DialogueRunner& runner = logic.Add<DialogueRunner>(variables, ui);
};

TEST_F(DialogueRunnerTest, TheFirstRequestCompletesALineAndTheSecondMovesOn) {
  int ends = 0;
  runner.onDialogueComplete.Connect(ui, [&] { ++ends; });
  Run("  say Drawing\n  say Unwritten\n");
  game.RunFor(0.1);
  // The text is typed out bit by bit: after 0.1 s fewer than 6 of the 14 characters of "A blank
  // canvas" may be visible, so the first request has something to complete.
  EXPECT_LT(ui.lineText->VisibleCharacters(), 6);
  Request();
  EXPECT_EQ(Line(), "A blank canvas");

  // Changing the language swaps the text of a line already on show. The French text has 17
  // characters against 14, so keeping the old visible count would cut off its end.
  Service<Localization>().SetLanguage("fr");
  EXPECT_EQ(Line(), "Une toile blanche");
  EXPECT_GE(ui.lineText->VisibleCharacters(), ui.lineText->CharacterCount());

  Request();
  // An id without a text is shown as it stands, with one warning, and the run goes on.
  EXPECT_EQ(Line(), "Unwritten");
  EXPECT_THAT(game.Log().Warnings(),
              ElementsAre("Line Unwritten doesn't have any localised text."));
  // After a second the nine letters are all typed, so a single request is enough to leave this
  // line, where the first line took two.
  game.RunFor(1);
  Request();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(runner.IsDialogueRunning());
  EXPECT_FALSE(game.IsActive("Box"));

  Run("  say Drawing\n", "");
  EXPECT_EQ(Line(), "Une toile blanche") << "an empty name keeps the last one";
}

TEST_F(DialogueRunnerTest, OneChoiceCanLeadStraightToAShorterOne) {
  Run("  choose\n    option Puzzles\n    option Stories\n      set $a = 2\n    option Drawing\n"
      "  choose\n    option AskMe\n");
  // The choice is already waiting when this call to go on arrives, and all three options must
  // still be on offer after it.
  runner.ContinueDialogue();
  game.RunFrames();
  EXPECT_THAT(Offered(), ElementsAre("A puzzle to chew on", "A story to follow", "A blank canvas"));

  // The second button is Stories. Its branch sets $a and falls through to the next choice, which
  // has one option, so the two buttons left over from the first choice must no longer show.
  game.Tap(ui.buttonContainer->Child(1));
  game.RunFrames(2);
  EXPECT_EQ(variables.GetValue("$a"), DialogueValue::Number(2));
  EXPECT_THAT(Offered(), ElementsAre("Help me choose"));

  game.Tap(ui.buttonContainer->Child(0));
  // The tap has already answered the choice. This second answer finds none waiting, so it is
  // logged and otherwise ignored.
  ui.SelectOption(0);
  game.RunFrames();
  EXPECT_THAT(Offered(), ElementsAre());
  EXPECT_TRUE(game.Log().Contains("was not expecting it"));
}

TEST_F(DialogueRunnerTest, ASkippedLineCannotMoveTheRunOnLater) {
  Run("  say Puzzles\n  say Stories\n  choose\n    option AskMe\n  do wait 5\n  say Drawing\n");
  // Drops both lines and stops at the choice. Selecting its option then starts the wait of 5 s,
  // which the two requests, 0.2 s in all, must not cut short. If a skipped line could still report
  // itself complete, the run would reach Drawing here.
  runner.SkipToNextOptions();
  ui.SelectOption(0);
  Request();
  Request();
  EXPECT_EQ(Line(), "A story to follow");
  // No choice is left ahead, so skipping runs through to the end of the dialogue.
  runner.SkipToNextOptions();
  EXPECT_FALSE(runner.IsDialogueRunning());
}

TEST_F(DialogueRunnerTest, WaitTakesPlainSecondsAndEndsWithItsRun) {
  // No word, a sign, a unit, an exponent, a lone point and two words are each refused with one
  // error. The run then passes over the command and ends at once instead of hanging.
  for (const std::string bad : {"", "-1", "2s", "1e1", ".", "1 2"}) {
    Run("  do wait " + bad + "\n");
    EXPECT_FALSE(runner.IsDialogueRunning()) << bad;
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("<<wait>>"))) << bad;
  }
  Run("  do wait 0.5\n");
  // The second run replaces the first while its 0.5 s are still going. If the old wait outlived
  // its run it would end the new one early; at 1.4 s that is still running, and at 1.6 s it is
  // over.
  Run("  do wait 1.5\n");
  game.RunFor(1.4);
  EXPECT_TRUE(runner.IsDialogueRunning());
  game.RunFor(0.2);
  EXPECT_FALSE(runner.IsDialogueRunning());
}

TEST_F(DialogueRunnerTest, ACommandGoesToAHandlerThenAnObjectThenThePresenter) {
  const auto& curtain = CreateObject("Curtain").Add<Curtain>();
  CommandParameters heard;
  std::vector<std::string> leftOver;
  runner.AddCommandHandler("Ring", [&](const CommandParameters& words) { heard = words; });
  // The name is taken, so this handler is refused with an error and the first one stays. It never
  // calls its completion, so if it had replaced the first the run would stop at Ring.
  runner.AddCommandHandler("Ring", [](const CommandParameters&, const DialogueCompletion&) {});
  ui.onCommand.Connect(ui, [&](const std::string& command) { leftOver.push_back(command); });

  // Ring shows that a handler comes before the object named in its first word, and that a double
  // space adds no empty word. Dye without a colour is reported and then handed to the presenter,
  // as is Dye for an object that does not exist.
  Run("  do Ring Curtain  twice\n  do Dye Curtain red\n  do Dye Curtain\n  do Open Curtain wide\n"
      "  do Dye Nobody\n");
  EXPECT_THAT(heard, ElementsAre("Curtain", "twice"));
  EXPECT_EQ(curtain.colour, "red");
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(HasSubstr("one already exists"), HasSubstr("(1) to those provided (0)")));
  // Open is still in its one second, so the last command has not been reached yet. It arrives by
  // 1.1 s.
  EXPECT_THAT(leftOver, ElementsAre("Dye Curtain"));
  game.RunFor(1.1);
  EXPECT_THAT(leftOver, ElementsAre("Dye Curtain", "Dye Nobody"));
}

TEST_F(DialogueRunnerTest, ACheckReportsTheNamesThatNothingAnswers) {
  CreateObject("Curtain").Add<Curtain>();
  runner.AddCommandHandler("Ring", [](const CommandParameters&) {});
  const DialogueProgram program = DialogueProgram::Compile(
      "Test",
      "node Start\n  do Ring twice\n  do Dye Curtain red\n  do wait 1\n  do Rnig\n"
      "  do Dye Nobody\n  jump Far\nnode Far\n  jump Faraway\n");
  const std::string starts[] = {"Start", "Strat"};
  EXPECT_FALSE(runner.CheckScript(program, starts));
  EXPECT_THAT(
      game.Log().TakeErrors(),
      ElementsAre("dialogue/Test.dialogue: start node: expected one of Far, Start, found \"Strat\"",
                  "dialogue/Test.dialogue:9: jump: expected one of Far, Start, found \"Faraway\"",
                  "dialogue/Test.dialogue:5: do: expected one of Ring, wait, found \"Rnig\"",
                  "dialogue/Test.dialogue:6: do: expected one of Ring, wait, found \"Dye\""));

  // A presenter that hands commands on may know any of them.
  ui.onCommand.Connect(ui, [](const std::string&) {});
  EXPECT_FALSE(runner.CheckScript(program, starts));
  // With a listener for commands the two command errors go, while Strat and Faraway are still
  // reported.
  EXPECT_EQ(game.Log().TakeErrors().size(), 2);
  EXPECT_TRUE(runner.CheckScript(DialogueProgram::Compile("Test", "node Start\n  do Rnig"), {}));
}

// One slip, one report: what the check told of a name, a run that takes it does not tell again.
TEST_F(DialogueRunnerTest, ARunThatTakesANameThatTheCheckToldCompletesWithoutAnotherReport) {
  int ends = 0;
  runner.onDialogueComplete.Connect(ui, [&] { ++ends; });
  const DialogueProgram program = DialogueProgram::Compile("Test", "node Start\n  jump Qestion\n");
  const std::string starts[] = {"Start", "Strat"};
  EXPECT_FALSE(runner.CheckScript(program, starts));
  EXPECT_EQ(game.Log().TakeErrors().size(), 2);
  runner.Add(program);
  // Start runs into the jump to a missing node and Strat is itself missing. Both runs must still
  // complete, or whoever waits for the end would wait for good.
  for (const std::string& start : starts) {
    runner.StartDialogue(start, "FrontDesk");
    game.RunFor(0.1);
  }
  EXPECT_EQ(ends, 2);
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());

  // A name that no check told is told when a run meets it.
  runner.Add(DialogueProgram::Compile("Other", "node Other\n  jump Far\n"));
  runner.StartDialogue("Other", "FrontDesk");
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre("dialogue/Other.dialogue:2: there is no node Far"));
}

// Hears each line at once, does what it is told at once, and chooses at random, for a dozen
// choices at most: then the run waits.
class HastyVisitor final : public DialogueUIBehaviour {
 public:
  DialogueFlow RunLine(const DialogueLine&, const ILineLocalisationProvider&,
                       DialogueCompletion) override {
    return DialogueFlow::Continue;
  }
  void RunOptions(const std::vector<DialogueOption>& options, const ILineLocalisationProvider&,
                  std::function<void(int)> onOptionSelected) override {
    // Every answer leads straight on to what follows, so a script that loops back to a choice
    // would never return without this limit. Twelve choices are answered and the thirteenth is
    // left open.
    if (++choices > 12) return;
    // The runner is given the option's id, not its place in the list. The list must not be empty,
    // or the remainder would divide by zero.
    onOptionSelected(options[random() % options.size()].id);
  }
  DialogueFlow RunCommand(const std::string&, DialogueCompletion) override {
    return DialogueFlow::Continue;
  }
  // Makes the check accept command names that the runner does not know, so the desk's own commands
  // do not count among the slips.
  bool TakesCommands() const override { return true; }

  // The standard fixes the sequence of this engine for a given seed, and taking a plain remainder
  // keeps the choices the same on every platform.
  std::minstd_rand random;
  int choices = 0;
};

DialogueRunner& AddVisitor(const std::string& name) {
  SceneObject& object = CreateObject(name);
  auto& visitor = object.Add<HastyVisitor>();
  auto& runner = object.Add<DialogueRunner>(object.Add<InMemoryVariableStorage>(), visitor);
  runner.startAutomatically = false;
  // Without its handler, wait goes to the presenter like other commands and takes no time, so a
  // walk needs no frames.
  runner.RemoveCommandHandler("wait");
  runner.AddFunction("visited", 1, [](auto) { return DialogueValue::Bool(false); });
  return runner;
}

// A new visitor each time, from the start and from each node.
void VisitOften(DialogueRunner& runner, const DialogueProgram& program) {
  // Holds only for runners made by AddVisitor, whose presenter is a HastyVisitor.
  auto& visitor = static_cast<HastyVisitor&>(runner.Presenter());
  std::vector<std::string> starts = program.NodeNames();
  // Start is added by hand because it is missing from the node names when its own header is the
  // one misspelt.
  starts.insert(starts.begin(), "Start");
  for (unsigned seed = 1; seed <= 30; ++seed) {
    // Seeded once for all the starts, so each start carries on the sequence instead of repeating
    // the same choices.
    visitor.random.seed(seed);
    for (const std::string& node : starts) {
      visitor.choices = 0;
      runner.VariableStorage().ResetToDefaults();
      runner.StartDialogue(node, "FrontDesk");
      // A run may still be open at its thirteenth choice, and has to be ended before the next
      // start.
      runner.Stop();
    }
  }
}

// One slip, one report: each jump and each node of the desk's script misspelt in turn is told once,
// by the check, and never again when the visitor reaches it. A visitor who goes through the script
// unchecked shows that it is reached.
TEST(DialogueRunnerSlips, EachNameOfTheDesksScriptMisspeltIsToldOnce) {
  std::istringstream source(ReadDataText("dialogue/FrontDesk.dialogue").value());
  std::vector<std::string> lines;
  for (std::string line; std::getline(source, line);) lines.push_back(line);
  GameDriver game;
  int slips = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A copy, because lines[i] is changed below while statement still looks into this text. It
    // also serves to put the line back.
    const std::string line = lines[i];
    // A blank line gives npos, which is cut down to the size so that substr gets a valid position
    // and returns nothing.
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    const std::string_view statement = std::string_view(line).substr(indent);
    for (const std::string_view word : {"jump ", "node "}) {
      if (!statement.starts_with(word)) continue;
      // Swaps the last two characters, so "jump Question" becomes "jump Questino". They have to
      // differ for the name to change at all.
      std::swap(lines[i][line.size() - 1], lines[i][line.size() - 2]);
      std::string text;
      for (const std::string& each : lines) text += each + "\n";
      lines[i] = line;
      SCOPED_TRACE(fmt::format("line {}: {}", i + 1, line));
      ++slips;
      const DialogueProgram program = DialogueProgram::Compile("FrontDesk", text);

      DialogueRunner& unchecked = AddVisitor("Unchecked");
      unchecked.Add(program);
      VisitOften(unchecked, program);
      // At least one report, and maybe many, since nothing has told this runner of the slip
      // beforehand. It proves that the walk gets to the misspelt name.
      EXPECT_THAT(game.Log().TakeErrors(), testing::Contains(HasSubstr("there is no node ")));
      unchecked.Object().Destroy();

      DialogueRunner& checked = AddVisitor("Checked");
      const std::string starts[] = {"Start"};
      EXPECT_FALSE(checked.CheckScript(program, starts));
      EXPECT_EQ(game.Log().TakeErrors().size(), 1);
      checked.Add(program);
      VisitOften(checked, program);
      EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
      checked.Object().Destroy();
      game.RunFrames();
    }
  }
  // Guards against a loop that finds nothing to misspell. The number has to follow the script when
  // a jump or a node is added or taken out.
  EXPECT_EQ(slips, 10);
}

TEST_F(DialogueRunnerTest, DefaultsAreReadByTheirTypeAndLeaveOtherVariablesAlone) {
  using enum DialogueValueType;
  variables.SetString("$loaded", "kept");
  // Names are given without the $ and stored with it. "many" is no number and becomes 0, "True" is
  // read in spite of its capital, and a default that refers to another variable is refused with an
  // error, so there is no $d.
  variables.defaultVariables = {
      {"a", "1.5", Number}, {"b", "many", Number}, {"c", "True", Bool}, {"d", "$a", Variable}};
  variables.ResetToDefaults();
  EXPECT_EQ(variables.Variables(), DialogueVariables({{"$a", DialogueValue::Number(1.5f)},
                                                      {"$b", DialogueValue::Number(0)},
                                                      {"$c", DialogueValue::Bool(true)},
                                                      {"$loaded", DialogueValue::String("kept")}}));
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("Can't set variable d to $a")));
}

}  // namespace
}  // namespace vlmr
