// Reveals the Text on its object step by step, to the sound of keys. The text is hidden from the
// creation step until a reveal or SetAllTextVisible.
//
//   auto& typeWriter = text.Object().Add<TypeWriterEffect>();
//   co_await typeWriter.StartTypeWriteEffectRoutine();
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace vlmr {

class ScrollView;
class Text;

class TypeWriterEffect final : public Component {
 public:
  // These three first activate the root of the hierarchy if the object is not active. A reveal that
  // is still running goes on.
  void StartTypeWriteEffect();
  // In scaled time. It also ends when the reveal is skipped.
  Task<> StartTypeWriteEffectRoutine();
  // In real time. Answers false when the reveal was skipped or this component destroyed.
  Task<bool> StartTypeWriteEffectAsync();

  // The bare reveals.
  Task<> StartEffect();
  Task<bool> StartEffectAsync(CancellationSource token);

  void SetAllTextVisible();
  // Hides the text.
  void Reset();
  // Ends the latest reveal of each form, without the end sound.
  void SkipToEnd();

  void OnCreate() override { Reset(); }
  void OnFirstFrame() override;

  float StartDelay = 0;         // Seconds.
  float Delay = 0.1f;           // Seconds between two steps.
  int keystrokeAudioSpeed = 3;  // A key sounds every (5 - speed) characters.
  bool PerWord = false;         // Only for the real-time form.
  std::string TypewriterSFX = "event:/Sound Design/Main & UI/Typewriter";
  std::string TypewriterEndSFX = "event:/Sound Design/Main & UI/TypewriterEnd";
  bool AutoStart = false;
  Handle<ScrollView> scrollRect;  // When set, it follows the reveal.

 private:
  Text& TypedText() const;
  void ActivateRoot();
  // Answers the number of characters to reveal.
  int BeginReveal();
  // Answers whether that was the last step.
  bool ShowStep(int step, int total, bool perWord);
  void FollowScroll(int character);

  int _lineBreak = 0;  // Reveals finished so far.
  Routine _routine;
  std::optional<CancellationSource> _cts;
};

}  // namespace vlmr
