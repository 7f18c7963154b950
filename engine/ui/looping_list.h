// An endless row or column in which the first item follows the last. Its object's rectangle is the
// viewport: give it a Mask. It makes only as many views as fit, and gives each another item when it
// has scrolled out.
//
//   auto& list = viewport.Add<LoopingList>(kHorizontal, 300, 40, cardTemplate);
//   list.itemBound.Connect(*this, [this](SceneObject& view, int item) { Fill(view, item); });
//   list.SetCount(5);
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/template.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/placement.h"

namespace vlmr {

class RectTransform;

// Which point of an item goes to which point of the viewport, as fractions from the left or top.
struct ListAlignment {
  float viewport = 0.5f;
  float item = 0.5f;
};
inline constexpr ListAlignment kListStart{0, 0};

class LoopingList final : public Component,
                          public HitTarget,
                          public IDragHandler,
                          public IScrollHandler {
 public:
  // The list places and sizes its views along the axis; across it they keep their own placement.
  LoopingList(Axis axis, float itemSize, float spacing, Template<> viewTemplate);

  int Count() const { return _count; }
  // Goes back to the start and binds every view anew. The velocity stays.
  void SetCount(int count);
  // A view is about to show another item.
  Signal<SceneObject&, int> itemBound;
  // The item of the view that the object is, or is part of.
  std::optional<int> ItemOf(const SceneObject& object) const;
  std::optional<int> CenterItem() const;

  // Units a second along the axis; positive moves the items to the right, or up.
  float Velocity() const { return _velocity; }
  void SetVelocity(float velocity);
  bool IsAtRest() const { return _velocity == 0 && !_glide && !_dragging; }

  // These take over from any movement. An index beyond the items wraps around.
  void JumpTo(int item, ListAlignment alignment = {});
  // A list in motion runs on in its direction and slows down; one at rest takes the shorter way.
  // A hand that stops the list ends the glide early, and onDone is called then.
  void SmoothScrollTo(int item, float seconds, std::function<void()> onDone = {},
                      ListAlignment alignment = {});
  // Also drops a smooth scroll, without its onDone.
  void Stop();

  // At 0 a thrown list runs for ever; at 1 it stops in about a second.
  float decelerationRate = 1;
  // Whether a list that has nearly stopped centres an item.
  bool snapping = true;

  void LateUpdate() override;
  void OnDisable() override;
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  struct View {
    Handle<RectTransform> rect;
    std::optional<int> place;  // Counts on past the last item, and back before the first.
  };
  struct Glide {
    float from = 0, distance = 0;
    float momentum = 0;  // How far its starting speed would carry it.
    float duration = 0, elapsed = 0;
    std::function<void()> onDone;
  };

  float Pitch() const { return _itemSize + _spacing; }
  float ViewportLength() const;
  // What a velocity of 1 does to the scroll.
  float Forward() const { return _axis == kHorizontal ? -1 : 1; }
  int ItemAt(int place) const;
  int CenterPlace(float scroll) const;
  float ScrollFor(int place, ListAlignment alignment) const;
  void StartGlide(float target, float seconds, std::function<void()> onDone = {});
  void FinishGlide();
  void AdvanceGlide(float delta);
  void Coast(float delta);
  void Snap();
  void ForgetWholeLoops();
  void PlaceViews();
  void PlaceView(int place);

  Axis _axis;
  float _itemSize;
  float _spacing;
  Template<> _viewTemplate;
  std::vector<View> _views;
  int _count = 0;
  float _scroll = 0;  // From the start of place 0 to the middle of the viewport.
  float _velocity = 0;
  std::optional<Glide> _glide;
  bool _dragging = false;
  int _pointerId = 0;  // Of two fingers, the one that began to drag last counts.
  float _dragged = 0;  // Scroll since the last frame.
  float _wheel = 0;    // The part of a notch that a touchpad has turned so far.
};

}  // namespace vlmr
