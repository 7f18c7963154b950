// The scroller of a gallery wall: a row that is dragged sideways, coasts after a flick, is pushed
// by the wheel, and can glide until one of its icons is in the middle of the screen.
//
//   MyScroll& scroll = viewport.Object().Add<MyScroll>(canvasRect, viewport, content);
//   scroll.followers = {icons};
//   icon.Add<PassDrag>().passToBehaviour = &scroll;
//
// The row starts at local x 0, so give the viewport and the rows a pivot on their left edge.
#pragma once

#include <vector>

#include "core/events/game_event.h"
#include "core/variables/variable.h"
#include "engine/animation/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

class Camera;

// In seconds. It travels by value, as the payload of an event.
struct SmoothScroll {
  float duration = 0;
  float delay = 0;
};
using SmoothScrollEvent = BaseGameEvent<SmoothScroll>;
using SmoothScrollEventListener = BaseGameEventListener<SmoothScroll>;
using WiredSmoothScrollEvent = Signal<SmoothScroll>;

class MyScroll : public Component,
                 public HitTarget,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler,
                 public IScrollHandler {
 public:
  MyScroll(RectTransform& canvasRect, RectTransform& viewport, RectTransform& content)
      : canvasRect(canvasRect), viewport(viewport), content(content) {}

  Handle<RectTransform> canvasRect, viewport, content;
  // They take the content's local x. The widest sets the range; the content's width does not count.
  std::vector<Handle<RectTransform>> followers;
  int offsetsAveraged = 4;      // A flick's speed is the mean of so many last steps.
  float velocity = 0;           // Canvas units per frame, not per second.
  float decelration = 0.135f;   // The share of the velocity that is lost in a second.
  float scrollSensitivity = 0;  // Velocity per notch of the wheel.
  Ease smoothScrollEase = kDefaultEase;
  Handle<FloatVariable> smoothScrollDestination;  // The local x that a SmoothScroll centres.
  Signal<> onValueChanged;

  // Horizontal in spite of its name: 0 at the start of the row, 1 at its end.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  // These may leave the row beyond its ends, until it is next moved or resized.
  void SmoothScrollToChild(const SceneObject& container, int childIndex, float duration);
  void SmoothScrollToChild(const SmoothScroll& data);

  // How much wider than the viewport the row is.
  float CaculateDeltaSize() const;
  void OffsetContentHor(float givenOffset);
  // Ends the coasting if the row is there already.
  void SetContentPosX(float newX);
  // In canvas units; none without a camera.
  std::optional<Vec2> ConvertEventDataDrag(const PointerEvent& event);
  void UpdateOffsetsDrag() { RecordLastStep(kHorizontal); }

  // The same steps for a column.
  float CaculateDeltaSizeVer() const;
  void OffsetContentVer(float givenOffset);
  Vec2 ConvertEventDataScroll(const PointerEvent& event) const;
  void UpdateOffsetsDragVer() { RecordLastStep(kVertical); }
  void UpdateOffsetsScroll(Vec2 givenScrollDelta) { RecordStep(givenScrollDelta.y); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  void LateUpdate() override;
  void OnDisable() override { ForgetPress(); }

 private:
  bool FollowPointer(const PointerEvent& event);
  void RecordLastStep(Axis axis);
  void RecordStep(float step);
  void ForgetPress();
  void Halt();
  void SmoothScrollTo(float childX, const SmoothScroll& timing);
  float ContentX() const { return content->Object().LocalPosition().x; }
  void PlaceRow(float x) const;

  Handle<Camera> _mainCamera;
  Rect _viewportOld, _contentOld;
  std::vector<Vec2> _dragCoordinates;  // Of the present press, in canvas units.
  std::vector<float> _offsets;         // Its last steps, the newest last.
  int _pointerId = kMousePointerId;    // Whose press it is.
  Tween _smoothScrollTweener;
};

}  // namespace vlmr
