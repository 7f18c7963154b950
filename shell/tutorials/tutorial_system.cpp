#include "shell/tutorials/tutorial_system.h"

#include "engine/scene/world.h"

namespace vlmr {

Tutorial& Tutorial::Named(const std::string& dialogue, const std::string& node) {
  Tutorial& tutorial = Asset<Tutorial>(dialogue + "/" + node);
  if (tutorial.node.empty()) {
    tutorial.tutorialDialogue = DialogueProgram::Load(dialogue);
    tutorial.node = node;
  }
  return tutorial;
}

void TutorialSystem::StartTutorial(Handle<Tutorial> tutorial) {
  _activeTutorial = tutorial;
  onTutorialStarted.Emit(std::move(tutorial));
}

TutorialScripting& TutorialScripting::OfScene() {
  return *Handle(TheWorld().Find<TutorialScripting>(Inactive::Include));
}

Tutorial& TutorialScripting::Add(TutorialCondition condition, const std::string& dialogue,
                                 const std::string& node) {
  Tutorial& tutorial = Tutorial::Named(dialogue, node);
  tutorials[std::move(condition)] = tutorial;
  return tutorial;
}

TutorialSystem& TutorialScripting::System() const { return Object().GetOrAdd<TutorialSystem>(); }

void TutorialScripting::Start(const TutorialCondition& condition) {
  const auto found = tutorials.find(condition);
  if (found != tutorials.end()) System().StartTutorial(found->second);
}

}  // namespace vlmr
