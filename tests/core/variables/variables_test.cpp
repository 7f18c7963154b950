/*
 * Checks the small value types that game data is wired from: variables that tell followers about
 * writes, integer operations and conditions computed from them, and a set without duplicates. An
 * operation reads its operands when it is asked, so a condition built on it follows later writes.
 * Awkward input gets a defined result or an exception.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/variables/conditions.h"
#include "core/variables/int_operation.h"
#include "core/variables/runtime_set.h"

namespace vlmr {
namespace {

using testing::ElementsAre;

TEST(Variable, TellsItsFollowersOfEveryWrite) {
  IntVariable money(10), tip(2);
  std::vector<int> seen;
  {
    // The label's lifetime bounds the subscription: the write of 0 after this block is no longer
    // heard.
    const Trackable label;
    money.Follow(label, [&](int value) { seen.push_back(value); });
    money.ApplyChange(5);
    money.ApplyChange(tip);
    money.SetValue(17);
  }
  money.SetValue(0);
  // Following reports the present 10 at once, and writing 17 over 17 is reported again.
  EXPECT_THAT(seen, ElementsAre(10, 15, 17, 17));
}

TEST(Variable, OnlyPlainFloatsTakeTwoNonNumbersAsEqual) {
  EXPECT_TRUE(FloatVariable(NAN).Equals(NAN));
  EXPECT_FALSE(Vector2Variable({NAN, 0}).Equals({NAN, 0}));
}

TEST(IntOperation, NeverFails) {
  using enum OperationType;
  // Sums, differences and products wrap around: 65536 * 65537 is 2^32 + 65536, which leaves 65536.
  // Division drops the fraction towards zero and gives 0 for a zero divisor. An unknown operation
  // gives INT_MAX.
  const std::tuple<int, OperationType, int, int> cases[] = {{INT_MAX, Plus, 1, INT_MIN},
                                                            {0, Minus, INT_MIN, INT_MIN},
                                                            {3, Minus, 5, -2},
                                                            {65536, Multiply, 65537, 65536},
                                                            {-7, Divide, 2, -3},
                                                            {7, Divide, 0, 0},
                                                            {INT_MIN, Divide, -1, INT_MIN},
                                                            {1, OperationType{7}, 1, INT_MAX}};
  for (const auto& [a, type, b, expected] : cases) {
    ArithmeticOperation operation(type);
    EXPECT_EQ(IntOperation(a, operation, b).Value(), expected) << a << " and " << b;
  }
}

TEST(Condition, ReadsItsOperandsAnewEachTime) {
  IntVariable moves(1);
  ArithmeticOperation times(OperationType::Multiply);
  IntOperation cost(moves, times, 3);
  const IntReferencesEqualCondition tooDear({cost, GreaterThanInt, 6});
  moves.SetValue(2);
  // 2 * 3 is 6, which is not greater than 6; with 3 moves it is 9.
  EXPECT_FALSE(tooDear.Call());
  moves.SetValue(3);
  EXPECT_TRUE(tooDear.Call());
}

TEST(RuntimeSet, HoldsNoItemTwice) {
  RuntimeSet<int> set;
  for (const int item : {4, 2, 4, 9}) set.Add(item);
  set.Remove(2);
  // Removing an item that is not there changes nothing.
  set.Remove(5);
  EXPECT_THAT(set.items, ElementsAre(4, 9));
  // Two items are left, so index 2 is the first one out of range.
  EXPECT_THROW(set[2], std::out_of_range);
}

}  // namespace
}  // namespace vlmr
