/*
 * Plays short scripts through a DialogueMachine and compares what it reports, in order, with one
 * string. The fixture serves as the machine's variable store, and its callbacks and log listener
 * write to the same transcript, so lines, commands, options and faults are checked together. Play
 * compiles a script and starts it at Start; Continue and Choose drive the machine on and return
 * the transcript, emptying it for the next check. The DialogueCompiler tests need no machine: they
 * look at the compiled nodes and the logged errors.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/base/log.h"
#include "engine/dialogue/dialogue_machine.h"
#include "engine/dialogue/script_compiler.h"
#include "engine/storage/data_file.h"
#include "tests/support/log_capture.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Writes everything that the machine delivers or logs into one transcript.
class Dialogue : public testing::Test, public DialogueVariableStore {
 protected:
  Dialogue() {
    // The returned flow tells the machine whether to pause after the line. By default it does not,
    // so one call runs on to the next options or the end of the dialogue.
    machine.onLine = [this](const DialogueLine& line) {
      Note(line.id);
      return afterLine;
    };
    machine.onCommand = [this](const std::string& text) {
      Note("<" + text + ">");
      return duringCommand();
    };
    machine.onOptions = [this](const std::vector<DialogueOption>& options) {
      // Just the options on offer arrive, numbered from 0 without gaps: while Secret's condition
      // fails, Stay is 0 and Skip is 1.
      for (const DialogueOption& option : options)
        Note(fmt::format("{}:{}", option.id, option.line.id));
    };
    machine.onNodeComplete = [this](const std::string& name) { Note("/" + name); };
    machine.onDialogueComplete = [this] { Note("done"); };
  }

  void SetValue(const std::string& name, DialogueValue value) override { _values[name] = value; }
  DialogueValue GetValue(const std::string& name) const override {
    // A name never set reads as a default value, which counts as 0 but does not equal the text
    // "null"; the first $visits + 1 gives 1 through it.
    return _values.contains(name) ? _values.at(name) : DialogueValue();
  }

  // Variables outlive the script, so a later Play in the same test sees the values set before.
  std::string Play(const std::string& source) {
    machine.SetProgram(DialogueProgram::Compile("Test", source));
    machine.SetNode("Start");
    return Continue();
  }
  std::string Continue() {
    machine.Continue();
    return std::exchange(_transcript, {});
  }
  std::string Choose(int id) {
    machine.SelectOption(id);
    return Continue();
  }

  // Receives the fixture as its store before _values below is constructed, so no variable may be
  // read until the constructor is through.
  DialogueMachine machine{*this};
  DialogueFlow afterLine = DialogueFlow::Continue;
  std::function<DialogueFlow()> duringCommand = [] { return DialogueFlow::Continue; };

 private:
  void Note(std::string_view event) { (_transcript += _transcript.empty() ? "" : " ") += event; }

  std::map<std::string, DialogueValue> _values;
  std::string _transcript;
  // Last member, hence first destroyed: while it listens, the transcript it writes to exists.
  LogListener _log{[this](LogLevel, std::string_view message) { Note(message); }};
};

TEST_F(Dialogue, FollowsOptionsBranchesAndJumps) {
  EXPECT_EQ(Play(R"(
node Start  # The desk.
  set $visits = $visits + 1
  if $visits == 1
    say Hello
  elif $visits == 2
    say Again
  else
    say StillHere
  choose
    option Secret if $visits > 2
      jump Vault
    option Stay
      do wait 1.5
    option Skip
  jump Start

node Vault
  choose
    option Never if false
  say Gold
  end
  say Unreachable
)"),
            "Hello 0:Stay 1:Skip");
  // Both calls throw and leave the choice pending, as the next Choose(0) still finds it.
  EXPECT_THROW(machine.Continue(), DialogueError);
  EXPECT_THROW(machine.SelectOption(2), DialogueError);
  // After Stay's command the script leaves the choose and reaches the jump, which completes Start
  // before entering it anew; $visits is now 2.
  EXPECT_EQ(Choose(0), "<wait 1.5> /Start Again 0:Stay 1:Skip");
  EXPECT_EQ(Choose(1), "/Start StillHere 0:Secret 1:Stay 2:Skip");
  // Vault has no option to offer, so its choose is passed without a pause, and end finishes the
  // run before Unreachable.
  EXPECT_EQ(Choose(0), "/Start Gold /Vault done");
  EXPECT_THROW(machine.Continue(), DialogueError);
}

TEST_F(Dialogue, ComputesValues) {
  // The order of the arguments matters: minus(5, minus(3, 1)) is 5 - 2 = 3, while swapped ones
  // would give -7.
  machine.AddFunction("minus", 2, [](std::span<const DialogueValue> values) {
    return DialogueValue::Number(values[0].AsNumber() - values[1].AsNumber());
  });
  // 7 % 4 / 2 goes left to right, 3 / 2 = 1.5; "and" binds tighter than "or", so "true or false
  // and false" is true. The last case must not call unknown(), since the fault would show in the
  // transcript.
  const std::pair<std::string, std::string> cases[] = {
      {"1+2*3", "7"},
      {"(1 + 2) * -1.5", "-4.5"},
      {"10 - 4 - 3", "3"},
      {"7 % 4 / 2", "1.5"},
      {"minus(5, minus(3, 1))", "3"},
      {R"("room #" + 2)", "room #2"},
      {R"("Puzzles" == "puzzles")", "false"},
      {R"($unset == "null")", "false"},
      {"$unset == 0 and 2 != 3", "true"},
      {"not 1 >= 2 and 2<=2", "true"},
      {"true or false and false", "true"},
      {"false and unknown()", "false"},
  };
  for (const auto& [expression, result] : cases) {
    EXPECT_EQ(Play("node Start\n  set $x = " + expression), "/Start done");
    EXPECT_EQ(GetValue("$x").AsString(), result) << expression;
  }
}

TEST_F(Dialogue, MayBeContinuedFromInsideACommand) {
  afterLine = DialogueFlow::Pause;
  // The Continue made inside the command counts once, whatever the command answers: the run pauses
  // after A and does not go on to B by itself.
  for (const DialogueFlow answer : {DialogueFlow::Continue, DialogueFlow::Pause}) {
    duringCommand = [&] {
      machine.Continue();
      return answer;
    };
    EXPECT_EQ(Play("node Start\n do Go\n say A\n say B"), "<Go> A");
    EXPECT_EQ(Continue(), "B");
  }
}

TEST_F(Dialogue, MayBeStoppedOrRestartedFromInsideACommand) {
  const std::string script = "node Start\n do Go\n say Old\nnode Other\n say New";
  duringCommand = [&] {
    // Unloads the program while one of its commands is still being delivered, so nothing of it may
    // be used once the callback returns. A stopped run reports neither /Start nor done.
    machine.Stop();
    machine.UnloadAll();
    return DialogueFlow::Continue;
  };
  EXPECT_EQ(Play(script), "<Go>");
  duringCommand = [&] {
    machine.SetNode("Other");
    machine.Continue();
    return DialogueFlow::Pause;
  };
  // The new run plays through although the callback answers Pause. Start is left by SetNode and
  // not by a jump, so no /Start is told.
  EXPECT_EQ(Play(script), "<Go> New /Other done");
}

TEST_F(Dialogue, AFaultIsLoggedAndCompletesTheRun) {
  machine.AddFunction("one", 1, [](auto) { return DialogueValue(); });
  // Leaves node completions out of the transcript; the endless jump Start would otherwise add
  // /Start at each round.
  machine.onNodeComplete = nullptr;
  const std::pair<std::string, std::string> cases[] = {
      {"jump Nowhere", "there is no node Nowhere"},    {"call none()", "there is no function none"},
      {"call one()", "one takes 1 parameters, not 0"}, {"set $x = 1 / 0", "division by zero"},
      {"jump Start", "the script never pauses"},
  };
  for (const auto& [statement, fault] : cases) {
    EXPECT_EQ(Play("node Start\n " + statement), "dialogue/Test.dialogue:2: " + fault + " done");
  }
  EXPECT_EQ(Play("node Elsewhere"), "dialogue/Test.dialogue: there is no node Start done");
  // A jump to a node that was left out for its fault is not told again.
  EXPECT_EQ(Play("node Start\n say A\n jump Far\nnode Far\t\n say B"),
            "dialogue/Test.dialogue:4: expected spaces, not tabs A done");
}

TEST_F(Dialogue, MergedProgramsShareNodesAndTheFirstNameStays) {
  DialogueProgram program = DialogueProgram::Compile("A", "node Start\n say A\n jump Far");
  // Compiling accepts a jump to a node it cannot find, as a merge may still supply it; B does so
  // here.
  EXPECT_THAT(program.BrokenJumps(), ElementsAre("dialogue/A.dialogue:3: there is no node Far"));
  program.Merge(DialogueProgram::Compile("B", "node Far\n say Far\nnode Start\n say B"));
  EXPECT_THAT(program.LineIds(), ElementsAre("Far", "A"));
  machine.AddProgram(program);
  machine.SetNode("Start");
  EXPECT_EQ(Continue(),
            "dialogue/B.dialogue: the node Start is already in dialogue/A.dialogue "
            "A /Start Far /Far done");
}

// Nodes do not nest, so a header heads a node of its own at any indentation, and the lines below
// it are its own.
TEST_F(Dialogue, AnIndentedHeaderStillHeadsItsNode) {
  for (const char* header : {" node Far", "      node Far"}) {
    EXPECT_EQ(Play(fmt::format("node Start\n  say Near\n  jump Far\n{}\n  say There", header)),
              "Near /Start There /Far done")
        << header;
  }
  // The desk's script gives the same nodes, step for step, and nothing is told.
  const std::string desk = ReadDataText("dialogue/FrontDesk.dialogue").value();
  std::string indented = desk;
  // The space adds no line, so the line numbers carried by the steps must agree too.
  indented.insert(indented.find("node Suggestion"), " ");
  const LogCapture log;
  const DialogueProgram original = DialogueProgram::Compile("FrontDesk", desk);
  const DialogueProgram changed = DialogueProgram::Compile("FrontDesk", indented);
  EXPECT_TRUE(changed.IsWhole());
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  // Stops the test on a difference, because the loop dereferences FindNode in both programs for
  // each name.
  ASSERT_EQ(changed.NodeNames(), original.NodeNames());
  for (const std::string& name : original.NodeNames()) {
    const auto steps = [](const DialogueNode& node) {
      std::vector<std::string> lines;
      for (const DialogueStep& step : node.steps) {
        lines.push_back(fmt::format("{} {} {} {}", step.line, static_cast<int>(step.kind),
                                    step.text, step.target));
      }
      return lines;
    };
    EXPECT_EQ(steps(*changed.FindNode(name)), steps(*original.FindNode(name))) << name;
  }
}

// Each fault costs its node alone: the node after it is kept.
TEST(DialogueCompiler, AFaultIsLoggedWithFileAndLineAndCostsItsNodeAlone) {
  const std::pair<std::string, std::string> cases[] = {
      {"say Early", "1: expected \"node\""},
      {"node A\nnode A", "2: expected a new name"},
      {"node A\n\n  say two words", "3: expected the line's identifier"},
      {"node A\n  say B\n    say C", "3: expected no deeper indentation"},
      {"node A\n    say B\n  say C", "3: expected the indentation of an earlier line"},
      {"node A\n\tsay B", "2: expected spaces"},
      {"node A\t\n  say B\n\tsay C", "1: expected spaces"},
      {"node A\n  else\n    say B", "2: expected say, choose"},
      {"node A\n  if true\n  say B", "2: expected indented lines"},
      {"node A\n  if true\n    say B\n  elif 1 +\n    say C", "4: expected a value, found the end"},
      {"node A\n  choose\n    say B", "3: expected \"option\""},
      {"node A\n  set x = 1", "2: expected $name"},
      {"node A\n  set $x = \"open", "2: a text lacks"},
      {"node A\n  if $x = 1\n    end", "2: expected an operator, found ="},
      {"node A\n  set $x = " + std::string(100'000, '('), "2: expected a shorter line"},
      // A header is one wherever it stands, also when it cannot be placed.
      {"\tnode A\n  say B", "1: expected spaces"},
      {"node A!\n  say B",
       "1: expected the node's name: one word of letters, digits and underscores, found \"A!\"; "
       "the node A is left out"},
  };
  for (const auto& [source, problem] : cases) {
    const LogCapture log;
    const DialogueProgram program = DialogueProgram::Compile(
        "Bad", "node Before\n  say B\n" + source + "\nnode After\n  say A");
    EXPECT_TRUE(program.FindNode("Before") && program.FindNode("After")) << source;
    const int line = std::stoi(problem) + 2;
    EXPECT_THAT(log.Errors(),
                ElementsAre(StartsWith(fmt::format("dialogue/Bad.dialogue:{}{}", line,
                                                   problem.substr(problem.find(':'))))))
        << source;
  }
}

// Also with a node that is left out, and whose fault is logged.
TEST(DialogueCompiler, EveryScriptOfTheGameCompiles) {
  for (const std::string& file : ListDataFiles("dialogue", ".dialogue")) {
    const LogCapture log;
    const std::size_t start = file.find('/') + 1;
    // Cuts folder and extension off, so dialogue/FrontDesk.dialogue is loaded as FrontDesk.
    EXPECT_FALSE(DialogueProgram::Load(file.substr(start, file.rfind('.') - start)).IsEmpty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << file;
  }
}

}  // namespace
}  // namespace vlmr
