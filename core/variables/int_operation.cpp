/*
 * Computes the result afresh at each read, with the operation that the shared asset holds at that
 * moment.
 */
#include "core/variables/int_operation.h"

#include <cstdint>
#include <limits>

namespace vlmr {
namespace {

// The division is done in 64 bits because -2147483648 / -1 does not fit in 32; the result wraps
// back to -2147483648.
int WrappingDivide(int dividend, int divisor) {
  return divisor == 0 ? 0 : static_cast<int>(std::int64_t{dividend} / divisor);
}

}  // namespace

int IntOperation::Value() const {
  switch (operation->operationType) {
    case OperationType::Plus: return Add(a, b);
    case OperationType::Minus: return Subtract(a, b);
    case OperationType::Multiply: return WrappingMultiply(a, b);
    case OperationType::Divide: return WrappingDivide(a, b);
  }
  // The answer for an operation type outside the enumeration.
  return std::numeric_limits<int>::max();
}

}  // namespace vlmr
