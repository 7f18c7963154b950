// The steps from which a gallery's scripts before and after a level are put together.
//
//   level.PreLevelCommands = {std::make_shared<PlaySequenceCommand>(introTemplate),
//                             std::make_shared<TriggerAudioCommandSO>("", "Progress", 1)};
#pragma once

#include <string>

#include "core/commands/command_so.h"
#include "engine/scene/template.h"

namespace vlmr {

class SequencePlayer;

// Plays a sequence to its end. The template's root carries the player, which must not hold or loop.
class PlaySequenceCommand final : public CommandSO {
 public:
  explicit PlaySequenceCommand(Template<> sequenceTemplate)
      : _sequenceTemplate(std::move(sequenceTemplate)) {}

  void Start() override;
  bool IsFinished() const override;
  void CleanUp() override;

 private:
  Template<> _sequenceTemplate;
  Handle<SceneObject> _sequence;
  Handle<SequencePlayer> _director;
  bool _hasStarted = false;
};

// Shows a view until the Button3D in it is clicked.
class ShowViewCommandSO final : public CommandSO {
 public:
  explicit ShowViewCommandSO(Template<> viewTemplate,
                             std::string clickEventName = "event:/Sound Design/Main & UI/Button")
      : ViewTemplate(std::move(viewTemplate)), _clickEventName(std::move(clickEventName)) {}

  void Start() override;
  bool IsFinished() const override { return _isFinished; }
  void CleanUp() override;

  Template<> ViewTemplate;

 private:
  std::string _clickEventName;
  Handle<SceneObject> _chapterTitleView;
  bool _isFinished = false;
};

// Plays a sound, sets a parameter of the Composition gallery's music, or both. Empty means none.
class TriggerAudioCommandSO final : public CommandSO {
 public:
  explicit TriggerAudioCommandSO(std::string event = {}, std::string parameter = {},
                                 float value = 0)
      : audioEvent(std::move(event)), audioParameter(std::move(parameter)), parameterValue(value) {}

  void Start() override;

  std::string audioEvent;
  std::string audioParameter;
  float parameterValue;
};

// Marks the place of an achievement in a script. No service takes achievements on this platform.
class UnlockAchievementCommand final : public CommandSO {
 public:
  void Start() override {}
};

}  // namespace vlmr
