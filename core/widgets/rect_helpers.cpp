/*
 * Derives a world rectangle from two corners, and passes animation values on to an Image that
 * OnCreate has to look up before either setter runs.
 */
#include "core/widgets/rect_helpers.h"

#include "engine/base/read_number.h"
#include "engine/ui/image.h"

namespace vlmr {

Rect RectTransformExtensions::GetWorldRect(const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so they describe the whole rectangle as long as it is
  // not rotated.
  return Rect::FromMinMax(corners[0], corners[2]);
}

void AnimateHorizontalFillAccessor::SetFillOrigin(std::string_view fillOrigin) {
  _image->fillOrigin = ReadNumber<int>(fillOrigin).value_or(0);
}

void AnimateHorizontalFillAccessor::SetFillAmount(float amount) { _image->SetFillAmount(amount); }

void AnimateHorizontalFillAccessor::OnCreate() { _image = Object().Get<Image>(); }

}  // namespace vlmr
