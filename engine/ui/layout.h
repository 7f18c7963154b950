// The layout pass. Sources say how large their object would like to be; controllers size their own
// rectangle or place their children. It runs before drawing, only where something was marked, and
// settles all widths before any height, so a height may depend on the width.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace vlmr {

// Along one axis. What is left out is another source's to say.
struct SizeWish {
  std::optional<float> min = std::nullopt;
  std::optional<float> preferred = std::nullopt;
  std::optional<float> flexible = std::nullopt;  // Its share of the room that is left over.
};

// For components. Call MarkLayoutDirty when the answer changes, and when enabled or disabled.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual SizeWish Measure(Axis axis) = 0;
  // Among an object's sources the highest priority wins, and among equals the largest size.
  virtual int LayoutPriority() const { return 0; }
};

struct LayoutSizes {
  float min = 0;
  float preferred = 0;  // At least the minimum.
  float flexible = 0;
};

// What the object's enabled sources say together.
LayoutSizes MeasureLayout(const SceneObject& object, Axis axis);

// Asks for a pass over the layout that the object takes part in. Cheap to repeat.
void MarkLayoutDirty(SceneObject& object);
// Runs the pending passes now, for code that needs the resulting sizes within this frame.
void UpdateLayout();

// Base of fitters and groups. A pass follows by itself when one is enabled, when its rectangle is
// resized, and when its children change.
class LayoutController : public Component {
 public:
  virtual void Arrange(Axis axis) = 0;
  // On one object, fitters run before the controller that places the children.
  virtual bool PlacesChildren() const { return false; }
  // Call it after changing a public setting of a live controller.
  void SetDirty();

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnChildrenChanged() override { SetDirty(); }
};

// States an object's sizes by hand, over what its text or group would say.
//
//   label.Object().Add<LayoutElement>(SizeWish{.flexible = 1}, SizeWish{.preferred = 64});
class LayoutElement final : public Component, public LayoutSource {
 public:
  explicit LayoutElement(SizeWish width = {}, SizeWish height = {}) : _wishes{width, height} {}

  void SetWish(Axis axis, SizeWish wish);
  SizeWish Measure(Axis axis) override { return _wishes[axis]; }
  int LayoutPriority() const override { return 1; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  SizeWish _wishes[2];
};

// Keeps its object out of the parent's group: a background, a badge, an item being dragged.
class IgnoreLayout final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vlmr
