/*
 * Makes the values of dialogue scripts and converts them to numbers, texts and truths. The
 * conversions have an answer for every type instead of failing, so expressions can mix types. The
 * store's typed setters wrap their argument and go through the virtual SetValue.
 */
#include "engine/dialogue/dialogue_value.h"

#include <fmt/core.h>

#include "engine/base/read_number.h"

namespace vlmr {

// Infinities and NaN become 0: a script that computes 1e38 * 10 overflows a float and gets 0.
DialogueValue DialogueValue::Number(float number) {
  // A save cannot hold what is not a finite number.
  return {.type = DialogueValueType::Number, .NumberValue = std::isfinite(number) ? number : 0};
}

DialogueValue DialogueValue::String(std::string text) {
  return {.type = DialogueValueType::String, .StringValue = std::move(text)};
}

DialogueValue DialogueValue::Bool(bool flag) {
  return {.type = DialogueValueType::Bool, .BoolValue = flag};
}

float DialogueValue::AsNumber() const {
  if (type == DialogueValueType::Number) return NumberValue;
  // True gives 1; false and null give 0.
  if (type != DialogueValueType::String) return AsBool() ? 1 : 0;
  return ReadNumber<float>(StringValue).value_or(0);
}

std::string DialogueValue::AsString() const {
  switch (type) {
    case DialogueValueType::Number: return fmt::format("{}", NumberValue);
    case DialogueValueType::String: return StringValue;
    case DialogueValueType::Bool: return BoolValue ? "true" : "false";
    default: return "null";
  }
}

bool DialogueValue::AsBool() const {
  switch (type) {
    case DialogueValueType::Number: return NumberValue != 0;
    // Only emptiness counts: the texts "0" and "false" are both true.
    case DialogueValueType::String: return !StringValue.empty();
    case DialogueValueType::Bool: return BoolValue;
    default: return false;
  }
}

void DialogueVariableStore::SetNumber(const std::string& name, float number) {
  SetValue(name, DialogueValue::Number(number));
}

void DialogueVariableStore::SetString(const std::string& name, std::string text) {
  SetValue(name, DialogueValue::String(std::move(text)));
}

void DialogueVariableStore::SetBool(const std::string& name, bool flag) {
  SetValue(name, DialogueValue::Bool(flag));
}

}  // namespace vlmr
