// A typewriter for the text that its object has when this is created. It hides that text until the
// effect starts.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace vlmr {

class Text;

class FadeInTyperHV final : public Component {
 public:
  // Activates the object first.
  void StartTypeWriteEffect();
  void StartEffect();
  // Stops where it is.
  void Reset() { _effect.Kill(); }
  void HideCharacters();
  // Lifts the limit on the number of characters; each keeps its alpha.
  void SetAllTextVisible();

  void OnCreate() override;
  void OnEnable() override;

  // Times are seconds.
  Vec2 delayBetweenCharactersMinMax;
  // Lays the whole text out and fades its characters in. Otherwise the text itself grows.
  bool predictSize = true;
  float charFadeInDuration = 0;
  bool loop = false;
  Ease ease = Ease::Linear;  // Of the growing text.
  bool playOnAwake = true;   // Starts a moment after each enabling.
  float endAppendOnLoop = 1;

 private:
  Tween FadeCharactersIn();
  Tween GrowText();
  float DrawDelay() const;

  Handle<Text> _text;
  std::string _originalText;
  int _length = 0;  // Of that text, in characters, with its tags.
  Tween _effect;
};

}  // namespace vlmr
