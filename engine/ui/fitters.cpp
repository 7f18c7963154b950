/*
 * Size a rectangle when the layout arranges it, either from what its content measures, axis by
 * axis, or from a ratio. The setters only mark the layout dirty; the size follows with Arrange.
 */
#include "engine/ui/fitters.h"

#include "engine/ui/rect_transform.h"

namespace vlmr {

void ContentFitter::SetFit(Axis axis, Fit fit) {
  _fits[axis] = fit;
  SetDirty();
}

void ContentFitter::Arrange(Axis axis) {
  if (_fits[axis] == Fit::None) return;
  RectOf(*this).SetSize(
      axis, _fits[axis] == Fit::Min ? MeasureLayout(Object(), axis).min : PreferredSize(axis));
}

float ContentFitter::PreferredSize(Axis axis) const {
  return MeasureLayout(Object(), axis).preferred;
}

void AspectFitter::SetRatio(float ratio) {
  _ratio = ratio;
  SetDirty();
}

void AspectFitter::Arrange(Axis /*axis*/) {
  // Written this way round to turn away NaN as well as zero and negative ratios.
  if (!(_ratio > 0)) return;
  RectTransform& rect = RectOf(*this);
  if (_mode == AspectMode::HeightFromWidth) {
    rect.SetSize(kVertical, rect.Width() / _ratio);
  } else if (_mode == AspectMode::WidthFromHeight) {
    rect.SetSize(kHorizontal, rect.Height() * _ratio);
  } else if (const RectTransform* parent = rect.ParentRect()) {
    // A parent of 400 x 400 with ratio 2 gives widths 400 and 800: 400 x 200 fits, 800 x 400
    // covers.
    const auto [fitting, covering] = std::minmax({parent->Width(), parent->Height() * _ratio});
    const float width = _mode == AspectMode::FitInParent ? fitting : covering;
    rect.Place(Anchored(rect.Pivot(), {0, 0}, {width, width / _ratio}));
  }
}

}  // namespace vlmr
