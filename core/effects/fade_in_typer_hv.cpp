/*
 * Reveals a text captured at creation in one of two ways. With predictSize the full text is laid
 * out and a sequence raises the alpha of one character after another; otherwise a tween sets ever
 * longer prefixes of it. Either tween is kept in _effect, so that Reset can kill it.
 */
#include "core/effects/fade_in_typer_hv.h"

#include "core/helpers/extensions.h"
#include "core/helpers/hv_random.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"

namespace vlmr {

void FadeInTyperHV::OnCreate() {
  _text = Object().GetOrAdd<Text>();
  // Captured once, so the growing text ignores whatever is set on the Text later.
  _originalText = _text->GetText();
  _length = Utf8Length(_originalText);
  _text->SetVisibleCharacters(0);
}

void FadeInTyperHV::OnEnable() {
  constexpr float kStartDelay = 0.1f;
  if (playOnAwake)
    Extensions::InvokeWithDelay(
        *this, [this] { StartTypeWriteEffect(); }, kStartDelay);
}

void FadeInTyperHV::StartTypeWriteEffect() {
  Object().SetActive(true);
  StartEffect();
}

void FadeInTyperHV::StartEffect() {
  // Kills a running effect first, as two would write to the same text.
  Reset();
  // Lifts the limit of 0 set at creation; from here on alpha or the prefix does the hiding.
  SetAllTextVisible();
  _effect = predictSize ? FadeCharactersIn() : GrowText();
  _effect.SetLoops(loop ? kEndless : 1);
}

void FadeInTyperHV::HideCharacters() {
  for (int i = 0; i < _length; ++i) _text->SetCharacterAlpha(i, 0);
}

void FadeInTyperHV::SetAllTextVisible() { _text->SetVisibleCharacters(Text::kAllCharacters); }

Tween FadeInTyperHV::FadeCharactersIn() {
  HideCharacters();
  const TweenSequence sequence(*this);
  // The fades only raise alpha to 1, so each new round has to hide the characters again.
  if (loop) sequence.OnLoop([this] { HideCharacters(); });
  sequence.AppendInterval(DrawDelay());
  // Each character waits for the one before: 20 characters with fades of 0.1 and delays fixed at
  // 0.05 take 0.05 + 20 * 0.15 = 3.05 seconds, before the end pause.
  for (int i = 0; i < _length; ++i) {
    sequence.Append(TweenCharacterAlpha(*_text, i, 1, charFadeInDuration));
    sequence.AppendInterval(DrawDelay());
  }
  return sequence.AppendInterval(endAppendOnLoop);
}

Tween FadeInTyperHV::GrowText() {
  const auto show = [this](int count) { _text->SetText(Utf8Prefix(_originalText, count)); };
  show(0);
  // Draws one delay for the whole growth, not one per character: 0.05 with 40 characters gives 2
  // seconds.
  return TweenInt(*this, 0, _length, DrawDelay() * static_cast<float>(_length), show).SetEase(ease);
}

float FadeInTyperHV::DrawDelay() const {
  return HVRandom::RangeMinMax(DecorationRandom(), delayBetweenCharactersMinMax);
}

}  // namespace vlmr
