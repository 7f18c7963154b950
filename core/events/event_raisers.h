// Components that emit a signal at a moment of their life, or when a condition holds.
#pragma once

#include <algorithm>
#include <vector>

#include "core/variables/conditions.h"
#include "engine/scene/component.h"

namespace vlmr {

class OnAwakeWiredEventHelper final : public Component {
 public:
  void OnCreate() override { onAwake.Emit(); }

  Signal<> onAwake;
};

class WiredEventRaiser final : public Component {
 public:
  void OnEnable() override { onEnableEvent.Emit(); }

  Signal<> onEnableEvent;
};

// Emits once, in the first frame in which its two variables are equal.
template <typename T>
class WiredEventConditionalRaiser final : public Component {
 public:
  WiredEventConditionalRaiser(Variable<T>& first, Variable<T>& second) : a(first), b(second) {}

  void Update() override {
    if (!open || !a->Equals(b->Value())) return;
    eventToRaise.Emit();
    open = false;
  }

  Signal<> eventToRaise;
  Handle<Variable<T>> a;
  Handle<Variable<T>> b;
  bool open = true;
};

using WiredEventConditionInt = WiredEventConditionalRaiser<int>;

// Emits when it is asked to check and all of its conditions hold.
class RaiseEventOnConditions : public Component {
 public:
  void CheckCondition() {
    if (std::ranges::all_of(intConditions, &IntCondition::Evaluate)) onConditionMet.Emit();
  }

  Signal<> onConditionMet;
  std::vector<IntCondition> intConditions;
};

class WiredEventRaiserIntVariableInt final : public RaiseEventOnConditions {
 public:
  WiredEventRaiserIntVariableInt(IntVariable& v1, int v2) {
    intConditions.push_back({v1, EqualToInt, v2});
  }
};

class WiredEventRaiserIntVariableIntVariable final : public RaiseEventOnConditions {
 public:
  WiredEventRaiserIntVariableIntVariable(IntVariable& v1, IntVariable& v2) {
    intConditions.push_back({v1, EqualToInt, v2});
  }
};

}  // namespace vlmr
