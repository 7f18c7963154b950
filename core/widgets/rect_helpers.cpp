#include "core/widgets/rect_helpers.h"

#include <charconv>

#include "engine/ui/image.h"

namespace vlmr {

Rect RectTransformExtensions::GetWorldRect(const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  return Rect::FromMinMax(corners[0], corners[2]);
}

void AnimateHorizontalFillAccessor::SetFillOrigin(std::string_view fillOrigin) {
  int origin = 0;
  const char* end = fillOrigin.data() + fillOrigin.size();
  _image->fillOrigin = std::from_chars(fillOrigin.data(), end, origin).ptr == end ? origin : 0;
}

void AnimateHorizontalFillAccessor::SetFillAmount(float amount) { _image->SetFillAmount(amount); }

void AnimateHorizontalFillAccessor::OnCreate() { _image = Object().Get<Image>(); }

}  // namespace vlmr
