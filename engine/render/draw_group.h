// Components that decide how the renderers on and below their object are drawn.
//
//   card.Add<DrawGroup>().sortingOrder = 2;  // Its parts now stack in hierarchy order.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace vlmr {

class Camera;

// Draws its renderers in hierarchy order, as one unit that is sorted like a single renderer and
// that is on its object's layer. Disabling it hides them all.
class DrawGroup : public Component {
 public:
  int sortingOrder = 0;
  // A group inside another is part of that one, unless this makes it a unit of its own.
  bool overrideSorting = false;

  // These two are read from the outermost group only.
  // Drawn after all cameras, by none of them: world x and y are screen pixels.
  bool overlay = false;
  // When set, this camera draws it, whatever its layer, and no other does.
  Handle<Camera> onlyCamera;
};

// While enabled, fades or clips the renderers, whether or not they are in a group.
class DrawModifier : public Component {
 public:
  // Multiplies their alpha. At 0 they cost nothing.
  virtual float DrawAlpha() const { return 1; }
  // In the object's own space.
  virtual std::optional<Rect> DrawClip() const { return std::nullopt; }
};

}  // namespace vlmr
