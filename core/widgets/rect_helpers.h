// Small aids for UI rectangles and filled images.
#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace vlmr {

class Image;
class RectTransform;

namespace RectTransformExtensions {

// From the world position of the bottom-left corner to that of the top-right one.
Rect GetWorldRect(const RectTransform& rect);

}  // namespace RectTransformExtensions

// Lets an animation's events set the fill of the image on the same object.
class AnimateHorizontalFillAccessor final : public Component {
 public:
  // What is not a whole number counts as 0.
  void SetFillOrigin(std::string_view fillOrigin);
  void SetFillAmount(float amount);

  void OnCreate() override;

 private:
  Handle<Image> _image;
};

}  // namespace vlmr
