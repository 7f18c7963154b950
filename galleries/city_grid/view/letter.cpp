/*
 * Moves a touched letter from the street to its space in the word. The collider calls Pickup,
 * which starts the flight; when that ends, Land hides the letter, marks the space as filled and
 * signals the letter's own level.
 */
#include "galleries/city_grid/view/letter.h"

#include "engine/animation/tweens.h"
#include "engine/audio/sound.h"

namespace vlmr::DarIrovUved {
namespace {

// 1 for A and 26 for Z.
float AlphabetIndex(char32_t character) {
  // Both cases give the same number: 'c' and 'C' are 3.
  const bool small = character >= U'a' && character <= U'z';
  return static_cast<float>(character) - static_cast<float>(small ? U'a' : U'A') + 1;
}

}  // namespace

void Letter::SetLetterChar(char32_t character) {
  _letterChar = character;
  _face.Show(character);
}

void Letter::Pickup() {
  if (std::exchange(_pickedUp, true)) return;
  // Done before the signal, so that listeners who count the remaining pickups no longer find this
  // letter. Keeping the world position lets the flight begin where it lay.
  Object().SetParent(&LetterSpace->Object(), Keep::World);
  onPickup.Emit();
  TweenScale(Object(), Vec3(1), moveToLetterSpaceDuration).SetEase(Ease::InBack);
  TweenLocalPosition(Object(), {}, moveToLetterSpaceDuration)
      .SetEase(moveToLetterSpaceEase)
      .OnComplete([this] { Land(); });
  SetGlobalParameter("LetterIndex", AlphabetIndex(_letterChar));
  PlayOneShot("event:/Sound Design/DarIrovUved/GetLetter");
}

void Letter::Land() {
  PlayOneShot("event:/Sound Design/DarIrovUved/PlaceLetter");
  Object().SetActive(false);
  LetterSpace->SetFilled(true);
  TweenScale(LetterSpace->Object(), Vec3(1.3f), 0.12f).SetLoops(2, LoopType::Yoyo);
  onLetterSpaceFilled.Emit(levelIndex);
}

void NYCPlayerCollider::OnTriggerEnter(Collider2D& other) {
  if (auto* pickup = other.Object().GetInParents<IPickupable>()) pickup->Pickup();
}

}  // namespace vlmr::DarIrovUved
