// Effects that animate the single characters of the Text on their object, and start by themselves.
// Set their fields before the object is first active. Times are seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace vlmr {

class Text;

// Hides the text, then lets its characters fade in and grow.
class FadeInTyper final : public Component {
 public:
  // After a short moment, for the text as it is then.
  Task<> StartTypeWriteEffectRoutine();
  Task<> StartEffect();
  // Stops where it is.
  void Reset() { _effect.Kill(); }
  void HideCharacters();
  void ScaleZeroCharacters();
  void SetAllTextVisible();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _textChanged.Disconnect(); }

  Vec2 delayBetweenCharactersMinMax{0, 0};
  // Lays the whole text out first. Otherwise the text itself grows.
  bool predictSize = true;
  float charFadeInDuration = 0;
  float charScaleInDuration = 0;
  bool waitForCharFadeInBeforeShowingNextChar = false;
  bool loop = false;
  Ease ease = Ease::Linear;  // Of the growing text.
  bool playOnAwake = true;
  float endAppendOnLoop = 1;
  Ease fadeEase = Ease::OutQuad;
  Ease scaleEase = Ease::OutQuad;
  bool showWordsIsoLetters = false;

 private:
  void RememberText();
  Tween RevealCharacters();
  Tween GrowText();
  float DrawDelay() const;

  Handle<Text> _text;
  std::string _originalText;
  Connection _textChanged;
  Tween _effect;
};

// A wave that runs through the text for as long as this is enabled.
class SineTextWave final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  float amplitude = 1;       // In the text's units.
  float frequency = 1;       // The time of one rise.
  float delayOffset = 0.1f;  // From one character to the next.

 private:
  std::vector<Tween> _tweeners;
};

}  // namespace vlmr
