// A letter that lies on a street until the block touches it, and then flies to its space.
#pragma once

#include "engine/animation/ease.h"
#include "engine/input/collider.h"
#include "galleries/city_grid/view/word.h"

namespace vlmr::DarIrovUved {

class IPickupable {
 public:
  virtual ~IPickupable() = default;
  virtual void Pickup() = 0;
};

class Letter final : public Component, public IPickupable {
 public:
  explicit Letter(LetterFace face) : _face(std::move(face)) {}

  char32_t LetterChar() const { return _letterChar; }
  void SetLetterChar(char32_t character);
  void SetMaterial(const MaterialPtr& material) { _face.SetMaterial(material); }
  // Only once.
  void Pickup() override;

  Handle<NYCLetterSpace> LetterSpace;
  int levelIndex = 0;
  float moveToLetterSpaceDuration = 0.6f;
  Ease moveToLetterSpaceEase = Ease::InOutCubic;
  Signal<> onPickup;
  Signal<int> onLetterSpaceFilled;  // With its own level, which the player may have left by then.

 private:
  void Land();

  LetterFace _face;
  char32_t _letterChar = U' ';
  bool _pickedUp = false;
};

// Beside the block's trigger.
class NYCPlayerCollider final : public Component, public ITriggerHandler {
 public:
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace vlmr::DarIrovUved
