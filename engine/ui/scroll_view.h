// A window on a larger rectangle, its content, which the player drags, flicks or wheels. The
// content is a child; others may move it too, and it springs back when it is out of range.
//
//   ScrollView& view = AddScrollView(panel, "Credits", Stretched(24), kVertical);
//   view.Content().Object().Add<Column>();  // The content takes the length that its group needs.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

class ScrollView final : public Component,
                         public HitTarget,
                         public IDragHandler,
                         public IScrollHandler {
 public:
  ScrollView(RectTransform& content, Axis axis) : _content(content), _axis(axis) {}

  RectTransform& Content() const { return *_content; }
  // 0 shows the content's left or bottom end, 1 its right or top end. Setting it stops all motion.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  bool IsDragging() const { return _drag.has_value(); }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  void LateUpdate() override;
  void OnDisable() override;

  Vec2 velocity{0, 0};          // Units per second; only the scrolling axis counts.
  float speedKept = 0.135f;     // The share of its speed that a flick has left after a second.
  float wheelStep = 80;         // Units per notch.
  Handle<RectTransform> thumb;  // Spans the visible share of its parent; hidden when all fits.
  Signal<> moved;

 private:
  // The content's local positions that leave no gap in the window.
  struct Range {
    float min, max;
    float Nearest(float position) const { return Clamp(position, min, max); }
  };
  struct Drag {
    int pointerId;
    float grip;  // From the pointer to the content's origin.
    // Sums in which older frames count for less and less.
    float recentDistance = 0;
    float recentSeconds = 0;
    float secondsStill = 0;
  };

  Range AllowedRange() const;
  float Position() const;
  void MoveTo(float position);
  void Stop();
  void TrackSpeed(float seconds);
  void Coast(float seconds);
  void PlaceThumb();

  Handle<RectTransform> _content;
  Axis _axis;
  std::optional<Drag> _drag;
  float _wheelLeft = 0;  // Units that the wheel asked for and that are still to go.
  float _lastPosition = 0;
};

// A masked view with a thin thumb and a content that starts at the top or the left.
ScrollView& AddScrollView(SceneObject& parent, std::string name, const Placement& placement,
                          Axis axis = kVertical);

}  // namespace vlmr
