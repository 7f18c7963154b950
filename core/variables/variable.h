// Values that objects share without holding each other. Every variable is observable: it has
// Value(), SetValue(), Follow() and the signal `changed`.
//
//   IntVariable& money = Asset<IntVariable>("TotalMoney", 100);  // or a plain member
//   money.ApplyChange(-30);
#pragma once

#include <cmath>
#include <concepts>
#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/observable.h"

namespace vlmr {

// The types of variable that can be added to.
template <typename T>
concept Calculable = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, Vec2>;

template <typename T>
class Variable : public Observable<T> {
 public:
  using Observable<T>::Observable;

  operator T() const { return this->Value(); }

  // Unlike ==, this takes two floats that are not numbers as equal.
  bool Equals(const T& other) const {
    const T value = this->Value();
    if constexpr (std::floating_point<T>) {
      if (std::isnan(value) && std::isnan(other)) return true;
    }
    return value == other;
  }

  void ApplyChange(T amount)
    requires Calculable<T>
  {
    this->SetValue(Add(this->Value(), amount));
  }

  // Integers wrap at 32 bits.
  static T Add(T a, T b)
    requires Calculable<T>
  {
    if constexpr (std::same_as<T, int>) {
      return WrappingAdd(a, b);
    } else {
      return a + b;
    }
  }
  static T Subtract(T a, T b)
    requires Calculable<T>
  {
    if constexpr (std::same_as<T, int>) {
      return WrappingAdd(a, WrappingMultiply(b, -1));
    } else {
      return a - b;
    }
  }
};

using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using Vector2Variable = Variable<Vec2>;
using BoolVariable = Variable<bool>;
using StringVariable = Variable<std::string>;
using ColorVariable = Variable<Color>;

// A setting that is either a constant or a variable: `speed = 2.0f;` or `speed = sharedSpeed;`.
template <typename T>
struct ScriptVariableReference {
  ScriptVariableReference() = default;
  ScriptVariableReference(T value) : constantValue(std::move(value)) {}
  ScriptVariableReference(Variable<T>& source) : useConstant(false), variable(source) {}

  T Value() const { return useConstant ? constantValue : variable->Value(); }
  operator T() const { return Value(); }

  bool useConstant = true;
  T constantValue{};
  Handle<Variable<T>> variable;
};

using IntReference = ScriptVariableReference<int>;
using FloatReference = ScriptVariableReference<float>;
using StringReference = ScriptVariableReference<std::string>;

}  // namespace vlmr
