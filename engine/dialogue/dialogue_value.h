// What dialogue scripts compute with, and where they keep it.
#pragma once

#include <string>

#include "engine/storage/record.h"

namespace vlmr {

enum class DialogueValueType { Number = 0, String = 1, Bool = 2, Variable = 3, Null = 4 };
VLMR_ENUM_NAMES(DialogueValueType, Number, String, Bool, Variable, Null)

// Null by default. This is also its saved form.
struct DialogueValue {
  DialogueValueType type = DialogueValueType::Null;
  float NumberValue = 0;
  std::string VariableName;
  std::string StringValue;
  bool BoolValue = false;
  VLMR_FIELDS(type, NumberValue, VariableName, StringValue, BoolValue)

  static DialogueValue Number(float number);
  static DialogueValue String(std::string text);
  static DialogueValue Bool(bool flag);

  // 0 for null and for a text that is no number.
  float AsNumber() const;
  // "null", "true", "1.5"
  std::string AsString() const;
  // False for null, 0 and the empty text.
  bool AsBool() const;

  bool operator==(const DialogueValue&) const = default;
};

// Names come with their leading "$".
class DialogueVariableStore {
 public:
  virtual ~DialogueVariableStore() = default;

  virtual void SetValue(const std::string& name, DialogueValue value) = 0;
  // Null for a variable that was never set.
  virtual DialogueValue GetValue(const std::string& name) const = 0;

  void SetNumber(const std::string& name, float number);
  void SetString(const std::string& name, std::string text);
  void SetBool(const std::string& name, bool flag);
};

}  // namespace vlmr
