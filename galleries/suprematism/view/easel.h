// The white canvas on the wall. Wherever a level's shapes fell, it shows them in its middle and
// large enough for a finger, as their rectangle lies: it only scales and moves the whole painting.
// One painting drifts off as the next one glides in.
#pragma once

#include "engine/scene/component.h"

namespace vlmr::ORMSK {

class OstrelinPainting;

class Easel final : public Component {
 public:
  static constexpr float kSide = 5.6f;  // World units, centred on the object.

  void OnCreate() override;

  // Moves and scales the painting's object. Call it once for each level.
  void Present(OstrelinPainting& painting) const;
  // Leaves copies of the shapes behind, which fade.
  void SeeOff(const OstrelinPainting& painting) const;
};

}  // namespace vlmr::ORMSK
