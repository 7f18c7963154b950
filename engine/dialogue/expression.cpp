/*
 * Evaluates a parsed expression by walking its tree from the root. Constants answer themselves,
 * variables and calls are left to the scope, and operators evaluate their operands and then act by
 * name. Faults leave as exceptions, which end the whole evaluation.
 */
#include "engine/dialogue/expression.h"

#include "engine/dialogue/dialogue_program.h"

namespace vlmr {
namespace {

bool Either(DialogueValueType type, const DialogueValue& a, const DialogueValue& b) {
  return a.type == type || b.type == type;
}

// An unset variable equals null, false, 0 and the empty text.
bool Equal(const DialogueValue& a, const DialogueValue& b) {
  using enum DialogueValueType;
  // Compared as truths, so true == 5 holds.
  if (Either(Null, a, b) || Either(Bool, a, b)) return a.AsBool() == b.AsBool();
  // Beside a text only the written forms count: "abc" and 0 differ, although "abc" read as a
  // number is 0.
  return a.AsString() == b.AsString() || (!Either(String, a, b) && a.AsNumber() == b.AsNumber());
}

DialogueValue Calculate(const std::string& name, float a, float b) {
  if (name == "<") return DialogueValue::Bool(a < b);
  if (name == "<=") return DialogueValue::Bool(a <= b);
  if (name == ">") return DialogueValue::Bool(a > b);
  if (name == ">=") return DialogueValue::Bool(a >= b);
  if (name == "+") return DialogueValue::Number(a + b);
  if (name == "-") return DialogueValue::Number(a - b);
  if (name == "*") return DialogueValue::Number(a * b);
  // Only "/" and "%" get this far, and neither can take a zero.
  if (b == 0) throw DialogueError("division by zero");
  return DialogueValue::Number(name == "/" ? a / b : std::fmod(a, b));
}

DialogueValue Operate(const Expression& expression, const ExpressionScope& scope) {
  const std::string& name = expression.name;
  const DialogueValue a = expression.operands[0].Evaluate(scope);
  if (name == "not") return DialogueValue::Bool(!a.AsBool());
  // Subtracting from 0 keeps the negative of 0 from being -0.
  if (expression.operands.size() == 1) return DialogueValue::Number(0 - a.AsNumber());

  // Evaluated on demand, so that "and" and "or" can leave it out: with $n at 0, "$n != 0 and 10 /
  // $n > 2" is false and never divides.
  const auto second = [&] { return expression.operands[1].Evaluate(scope); };
  if (name == "and") return DialogueValue::Bool(a.AsBool() && second().AsBool());
  if (name == "or") return DialogueValue::Bool(a.AsBool() || second().AsBool());

  const DialogueValue b = second();
  if (name == "==") return DialogueValue::Bool(Equal(a, b));
  if (name == "!=") return DialogueValue::Bool(!Equal(a, b));
  if (name == "+" && Either(DialogueValueType::String, a, b)) {
    return DialogueValue::String(a.AsString() + b.AsString());
  }
  return Calculate(name, a.AsNumber(), b.AsNumber());
}

}  // namespace

DialogueValue Expression::Evaluate(const ExpressionScope& scope) const {
  if (kind == Constant) return constant;
  if (kind == Variable) return scope.Variable(name);
  if (kind == Operator) return Operate(*this, scope);
  std::vector<DialogueValue> values;
  values.reserve(operands.size());
  for (const Expression& operand : operands) values.push_back(operand.Evaluate(scope));
  return scope.Call(name, values);
}

}  // namespace vlmr
