// Comparisons of constants and variables.
//
//   IntCondition outOfMoves{moves, GreaterThanOrEqualToInt, 10};
//   if (outOfMoves.Evaluate()) ...
#pragma once

#include <functional>

#include "core/variables/variable.h"
#include "engine/scene/shared_event.h"

namespace vlmr {

// Holds plain functions such as those below as well as lambdas with captures. Calling an empty one
// throws std::bad_function_call.
template <typename T>
using ConditionOperator = std::function<bool(T v1, T v2)>;
using IntConditionOperator = ConditionOperator<int>;

inline bool EqualToInt(int v1, int v2) { return v1 == v2; }
inline bool GreaterThanInt(int v1, int v2) { return v1 > v2; }
inline bool GreaterThanOrEqualToInt(int v1, int v2) { return v1 >= v2; }
inline bool BiggerThanOrEqualInt(int v1, int v2) { return GreaterThanOrEqualToInt(v1, v2); }
inline bool SmallerThanOrEqualInt(int v1, int v2) { return v1 <= v2; }

// The order of the members lets a condition be written as it is read: {moves,
// GreaterThanOrEqualToInt, 10} is false at 9 moves and true at 10. Changing the order breaks such
// initializers.
template <typename T>
struct Condition {
  // Reads both operands anew at each call, so a changed variable counts from the next call on. The
  // operator has to be set by then.
  bool Evaluate() const { return conditionOperator(v1.Value(), v2.Value()); }

  ScriptVariableReference<T> v1;
  ConditionOperator<T> conditionOperator;
  ScriptVariableReference<T> v2;
};

using IntCondition = Condition<int>;

// An IntCondition as a shared asset.
class IntReferencesEqualCondition final : public SharedCondition<> {
 public:
  explicit IntReferencesEqualCondition(IntCondition comparison)
      : condition(std::move(comparison)) {}
  // Whatever the class name says, the test is the operator held in the condition, not always
  // equality.
  bool Call() const override { return condition.Evaluate(); }

  IntCondition condition;
};

// Compares a number handed in by the caller with a fixed one, so it needs no variable.
class IsEqualToCondition final : public SharedCondition<int> {
 public:
  explicit IsEqualToCondition(int value = 0) : equalTo(value) {}
  bool Call(int value) const override { return value == equalTo; }

  int equalTo;
};

}  // namespace vlmr
