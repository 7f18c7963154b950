// Self-sizing elements that look beyond their own content: at their siblings, their parent or their
// children. None becomes smaller than its own preferred size.
//
//   label.Add<NeighbourSizeFitter>(/*horizontal=*/true, /*vertical=*/false);
#pragma once

#include "engine/ui/fitters.h"

namespace vlmr {

class RelativeSizeFitter : public LayoutController {
 public:
  explicit RelativeSizeFitter(bool horizontal = false, bool vertical = false)
      : _fits{horizontal, vertical} {}

  bool HorizontalFit() const { return _fits[kHorizontal]; }
  bool VerticalFit() const { return _fits[kVertical]; }
  void SetHorizontalFit(bool fit) { SetFit(kHorizontal, fit); }
  void SetVerticalFit(bool fit) { SetFit(kVertical, fit); }

  // A fitted axis has its anchors collapsed onto the lower one.
  void HandleSelfFittingAlongAxis(Axis axis);
  void Arrange(Axis axis) override { HandleSelfFittingAlongAxis(axis); }
  void OnDisable() override {}

 protected:
  virtual float SizeToMatch(Axis axis) const = 0;

 private:
  void SetFit(Axis axis, bool fit);

  bool _fits[2];
};

// As large as the largest of its siblings would like to be.
class NeighbourSizeFitter final : public RelativeSizeFitter {
 public:
  using RelativeSizeFitter::RelativeSizeFitter;

 private:
  float SizeToMatch(Axis axis) const override;
};

// As large as its parent would like to be.
class ParentSizeFitter final : public RelativeSizeFitter {
 public:
  using RelativeSizeFitter::RelativeSizeFitter;

 private:
  float SizeToMatch(Axis axis) const override;
};

// As large as the largest of its children would like to be; an enclosing group hears that too.
class ChildSizeFitter final : public RelativeSizeFitter, public LayoutSource {
 public:
  using RelativeSizeFitter::RelativeSizeFitter;

  float CalculateHeightOrWidth(Axis axis) const;
  SizeWish Measure(Axis axis) override { return {0.0f, CalculateHeightOrWidth(axis), 0.0f}; }

 private:
  float SizeToMatch(Axis axis) const override { return CalculateHeightOrWidth(axis); }
};

// A content fitter whose preferred size can be capped. The minimum size never is.
class MyContentSizeFitter final : public ContentFitter {
 public:
  using ContentFitter::ContentFitter;

  bool useMaxWidth = false;
  float maxWidth = 400;
  bool useMaxHeight = false;
  float maxHeight = 400;

 private:
  float PreferredSize(Axis axis) const override;
};

}  // namespace vlmr
