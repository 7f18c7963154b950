// Components that sit beside a ScrollView and change how it moves.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace vlmr {

class ScrollView;

// Stops a sideways coast that is slower than x, and slows one that is faster than y.
class ClampScrollVelocity final : public Component {
 public:
  explicit ClampScrollVelocity(Vec2 xMinMax) : xMinMax(xMinMax) {}

  Vec2 xMinMax;  // Canvas units per second.

  void OnCreate() override;
  void Update() override;

 private:
  Handle<ScrollView> _scrollRect;
};

// Lets the content drift upwards, like credits, except while it is held.
class AutoScroll final : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  explicit AutoScroll(float scrollSpeed = 1) : scrollSpeed(scrollSpeed) {}

  float scrollSpeed;  // Canvas units per second.

  void OnPointerDown(const PointerEvent&) override { _pointerDown = true; }
  void OnPointerUp(const PointerEvent&) override { _pointerDown = false; }
  void OnCreate() override;
  void Update() override;
  // The release will not reach it.
  void OnDisable() override { _pointerDown = false; }

 private:
  Handle<ScrollView> _scroll;
  bool _pointerDown = false;
};

}  // namespace vlmr
