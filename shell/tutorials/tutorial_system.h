// Which tutorial is told when. A tutorial is a short dialogue (docs/dialogue.md) during which
// GameTime stands still.
//
//   TutorialScripting& tutorials = TutorialScripting::OfScene();
//   tutorials.Add({kOnLevelGameplayStart, 3}, "CompositionTutorials", "Undo");
//   manager.onLevelGameplayStart.Connect(tutorials,
//                                        &TutorialScripting::OnLevelGameplayStartReceived);
#pragma once

#include <compare>
#include <map>
#include <string>

#include "core/events/game_event.h"
#include "engine/dialogue/dialogue_program.h"

namespace vlmr {

struct Tutorial final : DataAsset {
  // The run's one tutorial that starts at this node of data/dialogue/<dialogue>.dialogue.
  static Tutorial& Named(const std::string& dialogue, const std::string& node = "Start");

  DialogueProgram tutorialDialogue;
  std::string node;
  bool modal = true;  // Veils the scene, and takes every tap on it.
};

using WiredTutorialEvent = Signal<Handle<Tutorial>>;
using TutorialEvent = BaseGameEvent<Handle<Tutorial>>;
using TutorialEventListener = BaseGameEventListener<Handle<Tutorial>>;

inline constexpr const char* kOnLevelGameplayStart = "OnLevelGameplayStart";
inline constexpr const char* kOnPuzzleSolved = "OnPuzzleSolved";

struct TutorialCondition {
  std::string GameEventType;
  int LevelIndex = 0;  // From 0.

  auto operator<=>(const TutorialCondition&) const = default;
};

class TutorialSystem final : public Component {
 public:
  void StartTutorial(Handle<Tutorial> tutorial);
  void OnTutorialEnded() { _activeTutorial = nullptr; }
  const Handle<Tutorial>& ActiveTutorial() const { return _activeTutorial; }

  WiredTutorialEvent onTutorialStarted;

 private:
  Handle<Tutorial> _activeTutorial;
};

// Starts the tutorial that belongs to an event of a level, each time that it comes.
class TutorialScripting final : public Component {
 public:
  // The one that AddTutorials has made. Throws without one.
  static TutorialScripting& OfScene();

  Tutorial& Add(TutorialCondition condition, const std::string& dialogue,
                const std::string& node = "Start");
  void OnLevelGameplayStartReceived(int levelIndex) { Start({kOnLevelGameplayStart, levelIndex}); }
  void OnPuzzleSolvedReceived(int levelIndex) { Start({kOnPuzzleSolved, levelIndex}); }
  // On the same object. It also starts a tutorial that belongs to no level.
  TutorialSystem& System() const;

  // Checks the tutorials' scripts against the DialogueRunner on the same object.
  void OnFirstFrame() override;

  std::map<TutorialCondition, Handle<Tutorial>> tutorials;

 private:
  void Start(const TutorialCondition& condition);
};

}  // namespace vlmr
