/*
 * Swaps the line of advice on its card and loops a hand gesture to go with it. Show stores the new
 * hint first, because Demonstrate reads it to choose the gesture. Demonstrate then starts itself
 * again at the end of its sequence, until another hint replaces it.
 */
#include "galleries/city_grid/view/hint_card.h"

#include "engine/animation/tweens.h"

namespace vlmr::DarIrovUved {
namespace {

// Indexed by the value of Hint, so the order must match; None returns before the lookup.
constexpr std::array kTerms{"", "CityGrid/HintSwipe", "CityGrid/HintHold", "CityGrid/HintLetters",
                            "CityGrid/HintExit"};
constexpr float kSwipeReach = 110;
constexpr float kHoldPlace = 330;  // Beside the painting, where it hides nothing.
constexpr float kFadeSeconds = 0.25f;
constexpr float kPressedScale = 0.86f;

}  // namespace

void HintCard::Show(Hint hint) {
  if (std::exchange(_shown, hint) == hint) return;
  Demonstrate();
  if (hint == Hint::None) return _card->Close();
  _text->SetTerm(kTerms.at(static_cast<int>(hint)));
  _card->Replay();
}

void HintCard::Advance(Hint from, Hint to) {
  if (_shown == from) Show(to);
}

void HintCard::Demonstrate() {
  _gesture.Kill();
  _gesture = TweenSequence(*this);
  _gesture.Append(TweenAlpha(*_hand, 0, kFadeSeconds));
  // Without a gesture to show, the sequence ends with the hand faded out and doesn't repeat.
  if (_shown != Hint::Swipe && _shown != Hint::Hold) return;

  SceneObject& hand = _hand->Object();
  const bool swipes = _shown == Hint::Swipe;
  // The hand jumps to its start only after the fade, so the jump isn't seen.
  _gesture.AppendCallback([&hand, swipes] {
    hand.SetLocalPosition({swipes ? -kSwipeReach : kHoldPlace, hand.LocalPosition().y, 0});
    hand.SetLocalScale(Vec3(1));
  });
  _gesture.AppendInterval(0.4f)
      .Append(TweenAlpha(*_hand, 1, kFadeSeconds))
      .Append(TweenScale(hand, Vec3(kPressedScale), 0.15f));
  if (swipes) {
    _gesture.Append(TweenLocalX(hand, kSwipeReach, 0.55f).SetEase(Ease::InOutSine));
  } else {
    _gesture.AppendInterval(1.2f);
  }
  _gesture.Append(TweenScale(hand, Vec3(1), 0.15f)).OnComplete([this] { Demonstrate(); });
}

}  // namespace vlmr::DarIrovUved
