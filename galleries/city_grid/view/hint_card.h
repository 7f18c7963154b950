// One line of advice along the bottom of the screen, with a hand that shows the gesture. It never
// stops the player.
#pragma once

#include "engine/animation/tween.h"
#include "engine/localisation/localized_text.h"
#include "engine/render/renderer.h"
#include "engine/ui/open_close_animation.h"

namespace vlmr::DarIrovUved {

enum class Hint { None, Swipe, Hold, Letters, Exit };

class HintCard final : public Component {
 public:
  HintCard(OpenCloseAnimation& card, LocalizedText& text, Renderer& hand)
      : _card(card), _text(text), _hand(hand) {}

  Hint Shown() const { return _shown; }
  void Show(Hint hint);
  // Only if the first one is what it shows.
  void Advance(Hint from, Hint to);

 private:
  void Demonstrate();

  Handle<OpenCloseAnimation> _card;
  Handle<LocalizedText> _text;
  Handle<Renderer> _hand;
  Hint _shown = Hint::None;
  TweenSequence _gesture;
};

}  // namespace vlmr::DarIrovUved
