/*
 * Animates the alpha, scale or offset of a single character of a text, by handing the matching
 * getter and setter to one shared template.
 */
#include "engine/animation/tweens.h"
#include "engine/text/text.h"

namespace vlmr {
namespace {

template <typename T>
Tween TweenCharacter(Text& text, int index, T (Text::*get)(int) const, void (Text::*set)(int, T),
                     T to, float seconds) {
  // Both lambdas hold the text by reference, so they must not run once it is gone; the text is
  // therefore also passed as the tween's owner.
  return TweenProperty(
      text, [&text, index, get] { return (text.*get)(index); },
      [&text, index, set](T value) { (text.*set)(index, value); }, to, seconds);
}

}  // namespace

Tween TweenCharacterAlpha(Text& text, int index, float to, float seconds) {
  return TweenCharacter(text, index, &Text::CharacterAlpha, &Text::SetCharacterAlpha, to, seconds);
}

Tween TweenCharacterScale(Text& text, int index, float to, float seconds) {
  return TweenCharacter(text, index, &Text::CharacterScale, &Text::SetCharacterScale, to, seconds);
}

Tween TweenCharacterOffset(Text& text, int index, Vec2 to, float seconds) {
  return TweenCharacter(text, index, &Text::CharacterOffset, &Text::SetCharacterOffset, to,
                        seconds);
}

}  // namespace vlmr
