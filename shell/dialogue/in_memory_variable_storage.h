// The variables that dialogue scripts read and write.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/dialogue/dialogue_value.h"
#include "engine/scene/component.h"

namespace vlmr {

class Text;

// By name, with the leading "$".
using DialogueVariables = std::map<std::string, DialogueValue>;

class InMemoryVariableStorage final : public Component, public DialogueVariableStore {
 public:
  struct DefaultVariable {
    std::string name;  // Without the "$".
    std::string value;
    DialogueValueType type = DialogueValueType::String;
  };

  void SetValue(const std::string& name, DialogueValue value) override;
  DialogueValue GetValue(const std::string& name) const override;
  const DialogueVariables& Variables() const { return _variables; }
  void Clear() { _variables.clear(); }
  // Variables without a default stay as they are.
  void ResetToDefaults();

  void OnCreate() override { ResetToDefaults(); }
  void Update() override;

  std::vector<DefaultVariable> defaultVariables;
  Handle<Text> debugTextView;  // Lists the variables in a development build.

 private:
  DialogueVariables _variables;
};

}  // namespace vlmr
