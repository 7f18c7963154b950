/*
 * Animates characters through tweens that live between enabling and disabling, or until a reveal
 * is reset. FadeInTyper waits for the text to settle, remembers it, and then either reveals
 * laid-out characters by alpha and scale or sets ever longer prefixes of the text. SineTextWave
 * moves the characters up and down with one endless tween for each.
 */
#include "shell/story/text_effects.h"

#include "core/helpers/hv_random.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"

namespace vlmr {
namespace {

constexpr float kSettlingTime = 0.1f;

}  // namespace

void FadeInTyper::OnCreate() {
  _text = Object().GetOrAdd<Text>();
  _text->SetVisibleCharacters(0);
  RememberText();
}

void FadeInTyper::OnEnable() {
  _textChanged = _text->textChanged.Connect(*this, &FadeInTyper::RememberText);
  if (playOnAwake) StartRoutine(StartTypeWriteEffectRoutine());
}

Task<> FadeInTyper::StartTypeWriteEffectRoutine() {
  co_await WaitSeconds(kSettlingTime);
  Object().SetActive(true);
  RememberText();
  StartRoutine(StartEffect());
}

Task<> FadeInTyper::StartEffect() {
  Reset();
  // OnCreate left the visible count at 0. It has to be lifted here because both forms of the
  // reveal work by other means: alpha and scale, or the length of the text.
  SetAllTextVisible();
  if (predictSize) {
    HideCharacters();
    ScaleZeroCharacters();
    co_await WaitSeconds(kSettlingTime);
    // Another call may have started its effect during the wait. Without this second Reset the two
    // would run side by side.
    Reset();
  }
  _effect = predictSize ? RevealCharacters() : GrowText();
  _effect.SetLoops(loop ? kEndless : 1);
}

void FadeInTyper::HideCharacters() {
  for (int i = 0; i < _text->CharacterCount(); ++i) _text->SetCharacterAlpha(i, 0);
}

void FadeInTyper::ScaleZeroCharacters() {
  for (int i = 0; i < _text->CharacterCount(); ++i) _text->SetCharacterScale(i, 0);
}

void FadeInTyper::SetAllTextVisible() { _text->SetVisibleCharacters(Text::kAllCharacters); }

void FadeInTyper::RememberText() { _originalText = _text->GetText(); }

Tween FadeInTyper::RevealCharacters() {
  const TweenSequence sequence(*this);
  if (loop) sequence.OnLoop([this] { HideCharacters(); });
  sequence.AppendInterval(DrawDelay());
  // Drawn once, so the whole reveal keeps an even pace even when the range is wide.
  const float interval = DrawDelay();
  const std::vector<TextWord>& words = _text->Layout().words;
  int turn = 0;  // Counts words or letters.
  for (int i = 0; i < _text->CharacterCount(); ++i) {
    const Tween fade = TweenCharacterAlpha(*_text, i, 1, charFadeInDuration).SetEase(fadeEase);
    const Tween growth = TweenCharacterScale(*_text, i, 1, charScaleInDuration).SetEase(scaleEase);
    if (waitForCharFadeInBeforeShowingNextChar) {
      sequence.Append(fade).Append(growth);
    } else {
      // Starts depend on the turn and not on the length of the tweens, so neighbours may overlap:
      // with an interval of 0.05 s, turn 3 starts at 0.15 s.
      const float at = interval * static_cast<float>(turn);
      sequence.Insert(at, fade).Insert(at, growth);
    }
    // In word mode the turn moves on at the first character past the word. With "to be", whose
    // first word ends at 1, the space at 2 ends turn 0, and both letters of "be" share turn 1.
    // After the last word the turn stays, which also keeps the index in range.
    if (!showWordsIsoLetters || (turn < std::ssize(words) && i > words[turn].lastCharacter)) {
      sequence.AppendInterval(interval);
      ++turn;
    }
  }
  return sequence.AppendInterval(endAppendOnLoop);
}

Tween FadeInTyper::GrowText() {
  const int length = Utf8Length(_originalText);
  // Setting a prefix can raise textChanged, and RememberText then overwrites _originalText. The
  // tween therefore keeps its own copy of the whole text.
  const auto show = [this, whole = _originalText](int count) {
    _text->SetText(Utf8Prefix(whole, count));
  };
  show(0);
  // The drawn delay sets the total time: 20 characters at 0.05 s take 1 s, which the ease then
  // spreads.
  return TweenInt(*this, 0, length, DrawDelay() * static_cast<float>(length), show).SetEase(ease);
}

float FadeInTyper::DrawDelay() const {
  return HVRandom::RangeMinMax(DecorationRandom(), delayBetweenCharactersMinMax);
}

void SineTextWave::OnEnable() {
  Text& text = Object().GetOrAdd<Text>();
  // Characters are counted once, on enabling. Those added later get no wave until the next time.
  for (int i = 0; i < text.CharacterCount(); ++i) {
    const Vec2 crest = text.CharacterOffset(i) + Vec2(0, amplitude);
    _tweeners.push_back(TweenCharacterOffset(text, i, crest, frequency)
                            .SetEase(Ease::InOutSine)
                            .SetLoops(kEndless, LoopType::Yoyo)
                            .SetDelay(delayOffset * static_cast<float>(i)));
  }
}

void SineTextWave::OnDisable() {
  for (const Tween& tween : _tweeners) tween.Kill();
  _tweeners.clear();
}

}  // namespace vlmr
