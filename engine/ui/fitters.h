// Controllers that size their own rectangle.
//
//   caption.Add<ContentFitter>(Fit::Preferred, Fit::Preferred);
//   picture.Add<AspectFitter>(AspectMode::FitInParent, 4.0f / 3);
#pragma once

#include "engine/ui/layout.h"

namespace vlmr {

enum class Fit { None, Min, Preferred };

// Takes the size that the object's own text or group asks for.
class ContentFitter : public LayoutController {
 public:
  explicit ContentFitter(Fit horizontal = Fit::None, Fit vertical = Fit::None)
      : _fits{horizontal, vertical} {}

  Fit GetFit(Axis axis) const { return _fits[axis]; }
  void SetFit(Axis axis, Fit fit);
  void Arrange(Axis axis) override;

 protected:
  virtual float PreferredSize(Axis axis) const;

 private:
  Fit _fits[2];
};

enum class AspectMode { HeightFromWidth, WidthFromHeight, FitInParent, CoverParent };

// Keeps a ratio of width to height.
class AspectFitter final : public LayoutController {
 public:
  AspectFitter(AspectMode mode, float ratio) : _mode(mode), _ratio(ratio) {}

  void SetRatio(float ratio);
  void Arrange(Axis axis) override;

 private:
  AspectMode _mode;
  float _ratio;
};

}  // namespace vlmr
