// An integer variable that is worked out from two others at every read. Writing it has no effect on
// its value.
#pragma once

#include "core/variables/variable.h"

namespace vlmr {

enum class OperationType { Plus, Minus, Multiply, Divide };

// An asset of its own, so that several operations can be switched together.
struct ArithmeticOperation : DataAsset {
  explicit ArithmeticOperation(OperationType type = OperationType::Plus) : operationType(type) {}

  OperationType operationType;
};

class IntOperation final : public IntVariable {
 public:
  IntOperation(IntReference left, ArithmeticOperation& arithmetic, IntReference right)
      : a(std::move(left)), b(std::move(right)), operation(arithmetic) {}

  // Wraps at 32 bits. Dividing by 0 gives 0.
  int Value() const override;

  IntReference a;
  IntReference b;
  Handle<ArithmeticOperation> operation;
};

}  // namespace vlmr
