// Components that write a whole number into the Text on their object.
#pragma once

#include "core/variables/variable.h"
#include "engine/scene/component.h"

namespace vlmr {

class Text;

// Shows the variable in every frame.
class IntTextSetter final : public Component {
 public:
  explicit IntTextSetter(IntVariable& intVariable) : intVariable(intVariable) {}

  Handle<IntVariable> intVariable;

  void OnCreate() override;
  void Update() override;

 private:
  Handle<Text> _text;
};

// For connecting to an event with an int.
class SetIntTextHelper final : public Component {
 public:
  explicit SetIntTextHelper(int addValueToInt = 0) : addValueToInt(addValueToInt) {}

  int addValueToInt;

  void SetIntAsText(int value) const;
};

}  // namespace vlmr
