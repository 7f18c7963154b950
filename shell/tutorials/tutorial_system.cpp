/*
 * Keeps the table from a level's event to its tutorial and passes a match on to TutorialSystem,
 * which remembers it as active and signals its start. Tutorials are shared assets, found by
 * dialogue and node. On the first frame, the scripts in the table are checked together, before a
 * player comes to them.
 */
#include "shell/tutorials/tutorial_system.h"

#include "engine/scene/world.h"
#include "shell/dialogue/dialogue_runner.h"

namespace vlmr {

namespace {

// One for each script, which the tutorials that start in it share.
struct TutorialScript final : DataAsset {
  explicit TutorialScript(std::string_view name) : program(DialogueProgram::Load(name)) {}

  DialogueProgram program;
};

}  // namespace

// The key joins both names, as in "CompositionTutorials/Undo". An empty node marks an asset that
// has just been made and is filled once; later calls return the same object, along with changes
// such as to modal.
Tutorial& Tutorial::Named(const std::string& dialogue, const std::string& node) {
  Tutorial& tutorial = Asset<Tutorial>(dialogue + "/" + node);
  if (tutorial.node.empty()) {
    tutorial.tutorialDialogue = Asset<TutorialScript>(dialogue, dialogue).program;
    tutorial.node = node;
  }
  return tutorial;
}

void TutorialSystem::StartTutorial(Handle<Tutorial> tutorial) {
  // Set before the signal, so that listeners already find it in ActiveTutorial.
  _activeTutorial = tutorial;
  onTutorialStarted.Emit(std::move(tutorial));
}

TutorialScripting& TutorialScripting::OfScene() {
  // The detour through a Handle makes a missing component throw where a bare null pointer would
  // not.
  return *Handle(TheWorld().Find<TutorialScripting>(Inactive::Include));
}

Tutorial& TutorialScripting::Add(TutorialCondition condition, const std::string& dialogue,
                                 const std::string& node) {
  Tutorial& tutorial = Tutorial::Named(dialogue, node);
  // A condition holds one tutorial; adding another for the same event and level replaces the
  // first.
  tutorials[std::move(condition)] = tutorial;
  return tutorial;
}

TutorialSystem& TutorialScripting::System() const { return Object().GetOrAdd<TutorialSystem>(); }

void TutorialScripting::OnFirstFrame() {
  DialogueRunner* runner = Object().Get<DialogueRunner>();
  if (!runner) return;
  // Each script once, with all the nodes at which its tutorials start.
  std::map<std::string, std::pair<DialogueProgram, std::vector<std::string>>> scripts;
  // Two tutorials that start at "Undo" and "Start" of one script lead to a single check with both
  // nodes. What is added after the first frame is not checked.
  for (const auto& [condition, tutorial] : tutorials) {
    if (!tutorial || tutorial->tutorialDialogue.IsEmpty()) continue;  // Passed over.
    auto& [program, nodes] = scripts[tutorial->tutorialDialogue.Name()];
    program = tutorial->tutorialDialogue;
    nodes.push_back(tutorial->node);
  }
  for (const auto& [name, script] : scripts) runner->CheckScript(script.first, script.second);
}

// An event without a tutorial for its level is ignored.
void TutorialScripting::Start(const TutorialCondition& condition) {
  const auto found = tutorials.find(condition);
  if (found != tutorials.end()) System().StartTutorial(found->second);
}

}  // namespace vlmr
