// The conditions and computations of dialogue scripts. Faults are thrown as DialogueErrors.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogue/dialogue_value.h"

namespace vlmr {

class ExpressionScope {
 public:
  virtual ~ExpressionScope() = default;
  virtual DialogueValue Variable(const std::string& name) const = 0;
  virtual DialogueValue Call(const std::string& name,
                             std::span<const DialogueValue> values) const = 0;
};

// The constant true by default, which is the condition of whatever has none.
struct Expression {
  enum Kind { Constant, Variable, Call, Operator };

  static Expression Parse(std::string_view text);
  DialogueValue Evaluate(const ExpressionScope& scope) const;

  Kind kind = Constant;
  std::string name;  // Of the variable, the function or the operator.
  std::vector<Expression> operands;
  DialogueValue constant = DialogueValue::Bool(true);
};

// Letters, digits and underscores.
bool IsScriptName(std::string_view text);

}  // namespace vlmr
