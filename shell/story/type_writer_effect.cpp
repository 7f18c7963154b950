/*
 * Reveals a text by raising its number of visible characters, in two forms: a routine in scaled
 * time and an awaitable task in real time. Both prepare with BeginReveal and then call ShowStep
 * until it reports the last step, which plays the sounds and moves the scroll view. SkipToEnd
 * stops the routine and cancels the token of the task, then shows everything.
 */
#include "shell/story/type_writer_effect.h"

#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"

namespace vlmr {
namespace {

// Waits for real time, in whole milliseconds, or until the token is cancelled.
class CancellableDelay final : public Wait {
 public:
  // Fractions of a millisecond are dropped: 0.0305 s becomes 0.03 s, and anything below 0.001 s
  // becomes no delay.
  CancellableDelay(float seconds, CancellationSource token)
      : _delay(std::trunc(seconds * 1000) / 1000), _token(std::move(token)) {}

  bool IsOver() override { return _token.IsCancelled() || _delay.IsOver(); }

 private:
  WaitRealSeconds _delay;
  CancellationSource _token;
};

bool IsKeystroke(int character, int speed) {
  // Speed 3 gives a period of 2, so characters 0, 2 and 4 sound. Speed 5 gives 0, which can't be a
  // divisor, and only the first character sounds. Above 5 the period is negative but its sign has
  // no effect on the test: 7 acts like 3.
  const int period = 5 - speed;
  return period == 0 ? character == 0 : character % period == 0;
}

}  // namespace

void TypeWriterEffect::OnFirstFrame() {
  if (AutoStart) StartTypeWriteEffect();
}

void TypeWriterEffect::StartTypeWriteEffect() {
  ActivateRoot();
  _routine = StartRoutine(StartEffect());
}

Task<> TypeWriterEffect::StartTypeWriteEffectRoutine() {
  StartTypeWriteEffect();
  co_await _routine;
}

Task<bool> TypeWriterEffect::StartTypeWriteEffectAsync() {
  _cts.emplace();
  ActivateRoot();
  co_return co_await StartEffectAsync(*_cts);
}

Task<> TypeWriterEffect::StartEffect() {
  if (StartDelay != 0) co_await WaitSeconds(StartDelay);
  const int total = BeginReveal();
  for (int step = 0; !ShowStep(step, total, false); ++step) co_await WaitSeconds(Delay);
}

Task<bool> TypeWriterEffect::StartEffectAsync(CancellationSource token) {
  // Whoever awaits this may outlive the text.
  const Handle<TypeWriterEffect> self = this;
  // Must be asked after every wait and before any member is used, since the component may be gone
  // by then. The handle is tested first.
  const auto isWanted = [&] { return self && !token.IsCancelled(); };
  if (StartDelay != 0) co_await CancellableDelay(StartDelay, token);
  if (!isWanted()) co_return false;
  const int total = BeginReveal();
  for (int step = 0; isWanted(); ++step) {
    if (ShowStep(step, total, PerWord)) co_return true;
    co_await CancellableDelay(Delay, token);
  }
  co_return false;
}

void TypeWriterEffect::SetAllTextVisible() {
  TypedText().SetVisibleCharacters(Text::kAllCharacters);
}

void TypeWriterEffect::Reset() { TypedText().SetVisibleCharacters(0); }

void TypeWriterEffect::SkipToEnd() {
  _routine.Stop();
  SetAllTextVisible();
  if (_cts) _cts->Cancel();
  _cts.reset();
  if (!scrollRect) return;
  // A tween left over from FollowScroll would otherwise pull the view away from the end again.
  KillTweens(*scrollRect);
  scrollRect->SetNormalizedPosition(0);
}

Text& TypeWriterEffect::TypedText() const { return Object().GetOrAdd<Text>(); }

void TypeWriterEffect::ActivateRoot() {
  if (Object().IsActiveInHierarchy()) return;
  SceneObject* root = &Object();
  while (root->Parent()) root = root->Parent();
  root->SetActive(true);
}

int TypeWriterEffect::BeginReveal() {
  // Position 1 is the start of the text and 0 its end.
  if (scrollRect) scrollRect->SetNormalizedPosition(1);
  return TypedText().CharacterCount();
}

bool TypeWriterEffect::ShowStep(int step, int total, bool perWord) {
  Text& text = TypedText();
  TextWord shown{step, step};
  if (perWord) {
    // What follows the last word comes in one step.
    const std::vector<TextWord>& words = text.Layout().words;
    // With words at 0 to 1 and 3 to 4 in a text of 6 characters, the steps show 2, 5 and 6
    // characters.
    shown = step < std::ssize(words) ? words[step] : TextWord{total - 1, total - 1};
  }
  const int visible = shown.lastCharacter + 1;
  text.SetVisibleCharacters(visible);
  if (scrollRect) FollowScroll(shown.firstCharacter);
  // An empty text in word mode has no last character and makes visible 0, hence the lower bound.
  if (IsKeystroke(std::max(visible - 1, 0), keystrokeAudioSpeed)) PlayOneShot(TypewriterSFX);
  if (visible < total) return false;

  SetAllTextVisible();  // Another language may make the text longer.
  PlayOneShot(TypewriterEndSFX);
  LogInfo("Line break {}", _lineBreak++);
  return true;
}

void TypeWriterEffect::FollowScroll(int character) {
  const std::vector<TextLine>& lines = TypedText().Layout().lines;
  // Only a step that begins exactly at the first character of a line can scroll; the others end
  // here.
  const auto line = std::ranges::find(lines, character, &TextLine::firstCharacter);
  if (line == lines.end()) return;
  const auto linesBelow = lines.end() - line - 1;
  const bool isLow = scrollRect->Object().Position().y > Object().ToWorld({0, line->extent.y, 0}).y;
  // A line that is not yet below the scroll view's own position needs no scrolling, except the
  // last, which always brings the view to the end.
  if (!isLow && linesBelow > 0) return;
  // The target is the share of lines still below: line index 6 of 10 leaves 3, so 0.3, and the
  // last line gives 0.
  TweenProperty(*scrollRect, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                static_cast<float>(linesBelow) / static_cast<float>(lines.size()), 2 * Delay);
}

}  // namespace vlmr
