// Groups that place their children: rows from left to right, columns from top to bottom.
//
//   menu.Add<Column>(LineStyle{.spacing = 12, .padding = 24, .width = ChildSize::Fill});
//   menu.Add<ContentFitter>(Fit::None, Fit::Preferred);  // as tall as its rows
#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

class LayoutGroup : public LayoutController {
 public:
  bool PlacesChildren() const override { return true; }

 protected:
  // The active children with a rectangle and without IgnoreLayout; good until the next call.
  std::span<RectTransform* const> LaidOutChildren();

 private:
  std::vector<RectTransform*> _children;
};

enum class ChildSize {
  Own,        // Each keeps the size of its rectangle.
  Preferred,  // Each gets what its sources ask for, less when room is short, more if flexible.
  Fill,       // The same, but every child is flexible.
};

struct LineStyle {
  float spacing = 0;
  Margins padding = {};
  Vec2 align = anchor::kCenter;  // Where the children gather when there is room to spare.
  ChildSize width = ChildSize::Own;
  ChildSize height = ChildSize::Own;
};

class LineLayout : public LayoutGroup, public LayoutSource {
 public:
  LineLayout(Axis direction, const LineStyle& style) : _direction(direction), _style(style) {}

  const LineStyle& Style() const { return _style; }
  void SetStyle(const LineStyle& style);
  // Turns a row into a column or back, for instance in a portrait window.
  void SetDirection(Axis direction);

  SizeWish Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  ChildSize Sizing(Axis axis) const { return axis == kHorizontal ? _style.width : _style.height; }
  LayoutSizes SizesOf(const RectTransform& child, Axis axis) const;
  LayoutSizes TotalSizes(Axis axis);
  float Alignment(Axis axis) const;
  void ArrangeAlong(Axis axis);
  void ArrangeAcross(Axis axis);

  Axis _direction;
  LineStyle _style;
};

class Row final : public LineLayout {
 public:
  explicit Row(const LineStyle& style = {}) : LineLayout(kHorizontal, style) {}
};

class Column final : public LineLayout {
 public:
  explicit Column(const LineStyle& style = {}) : LineLayout(kVertical, style) {}
};

}  // namespace vlmr
