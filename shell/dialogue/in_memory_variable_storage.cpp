/*
 * Keeps the dialogue's variables in memory, as a map from name to typed value. Defaults arrive as
 * text, are turned into values of their declared type and go in through the ordinary SetValue. In
 * a development build the whole map is written to a text view at each update.
 */
#include "shell/dialogue/in_memory_variable_storage.h"

#include <strings.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/text/text.h"

namespace vlmr {
namespace {

// Numbers go through a string value's AsNumber, so a default is converted by the dialogue's own
// rule. For Bool, "TRUE" gives true, while "1" and "yes" give false.
DialogueValue Parse(const std::string& text, DialogueValueType type) {
  switch (type) {
    case DialogueValueType::Number:
      return DialogueValue::Number(DialogueValue::String(text).AsNumber());
    case DialogueValueType::String: return DialogueValue::String(text);
    case DialogueValueType::Bool: return DialogueValue::Bool(strcasecmp(text.c_str(), "true") == 0);
    default: return {};
  }
}

std::string Describe(const DialogueValue& value) {
  if (value.type == DialogueValueType::Variable) return "<unknown>";
  // The quotes tell the text "5" from the number 5.
  return value.type == DialogueValueType::String ? '"' + value.StringValue + '"' : value.AsString();
}

}  // namespace

void InMemoryVariableStorage::SetValue(const std::string& name, DialogueValue value) {
  _variables[name] = std::move(value);
}

DialogueValue InMemoryVariableStorage::GetValue(const std::string& name) const {
  // Unlike operator[], find adds no entry for an unset name.
  const auto found = _variables.find(name);
  return found == _variables.end() ? DialogueValue() : found->second;
}

void InMemoryVariableStorage::ResetToDefaults() {
  // A default named "score" is stored as "$score". A rejected one is logged, and the loop goes on
  // with the rest.
  for (const auto& [name, value, type] : defaultVariables) {
    if (type == DialogueValueType::Variable) {
      LogError(
          "Can't set variable {0} to {1}: You can't set a default variable to be another variable, "
          "because it may not have been initialised yet.",
          name, value);
    } else {
      SetValue("$" + name, Parse(value, type));
    }
  }
}

void InMemoryVariableStorage::Update() {
  if (!debugTextView || !Engine::Current().IsDevelopment()) return;
  std::string listing;
  for (const auto& [name, value] : _variables) {
    listing += fmt::format("{0} = {1}\n", name, Describe(value));
  }
  debugTextView->SetText(listing);
}

}  // namespace vlmr
