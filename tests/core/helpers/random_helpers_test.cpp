/*
 * Checks which element a random draw picks, how many draws a call costs and what happens when
 * nothing can be picked. The fixture seeds a new generator for each test, so expected values
 * follow from the known first draws. The draw counter watches that same generator and the log
 * capture collects the error texts. A helper that drew more, less or in another order would shift
 * the results after it.
 */
#include <gmock/gmock.h>

#include "core/helpers/color_extensions.h"
#include "core/helpers/list_extensions.h"
#include "tests/core/helpers/draw_counter.h"
#include "tests/support/log_capture.h"

namespace vlmr {
namespace {

using namespace ListExtensions;
using testing::ElementsAre;
using testing::IsEmpty;

// This seed's outputs begin at 61, 94, 98, 29 and 88 percent of their range.
struct RandomHelpers : testing::Test {
  Random random{-7};
  DrawCounter draws{random};
  LogCapture log;
  std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<int> nothing;
};

TEST_F(RandomHelpers, EachPickIsOneDraw) {
  // 61% of ten gives index 6 and 94% index 9, which is then removed, so 98% of the nine left gives
  // 8. In the fourth call equal values count once: of 5, 2, 3, 4, 29% is index 1. A list of one
  // still costs a draw.
  EXPECT_EQ(GetRandomValue(random, digits), 6);
  EXPECT_EQ(GetRandomValueAndRemove(random, digits), 9);
  EXPECT_EQ(HVRandom::FromList(random, digits), 8);
  EXPECT_EQ(GetRandomValueExcept<int>(random, {5, 5, 5, 1, 2, 3, 4}, {1}), 2);
  EXPECT_EQ(GetRandomValue<int>(random, {42}), 42);
  EXPECT_EQ(draws.Take(), 5);
}

TEST_F(RandomHelpers, NothingToPickFromMeansNoDraw) {
  EXPECT_EQ(GetRandomValue<Color>(random, {}), kClear);
  EXPECT_FALSE(TryGetRandomValueExcept(random, nothing, nothing));
  EXPECT_THROW(GetRandomValueExcept(random, digits, digits), std::out_of_range);
  EXPECT_THROW(GetRandomValueAndRemove(random, nothing), std::out_of_range);
  EXPECT_THAT(GetRandomValues(random, nothing, 0), IsEmpty());
  EXPECT_THAT(GetRandomValues<int>(random, {1}, 2), IsEmpty());
  EXPECT_EQ(draws.Take(), 0);
  // Asking an empty list for zero values is logged too, while the Color default, the Try form and
  // GetRandomValueExcept log nothing.
  EXPECT_THAT(
      log.Errors(),
      ElementsAre(
          "[GetRandomValueAndDelete] No more values to get from list because list is empty!",
          "[GetRandomValues] No more values to get from list because list is empty!",
          "[GetRandomValues] Requesting 2 value from a list that only has 1!"));
}

TEST_F(RandomHelpers, SeveralValuesComeInTheOrderDrawn) {
  EXPECT_THAT(GetRandomValues(random, digits, 4), ElementsAre(6, 9, 8, 2));
  EXPECT_EQ(draws.Take(), 4);
}

TEST_F(RandomHelpers, TheHundredthTryStillCountsAndIsTheLast) {
  std::vector<int> list, ignored;
  InitiateWithRange(list, 0, 100'000);
  // The copy runs ahead through the same sequence without moving random or its count, so the first
  // 99 picks can be ignored beforehand.
  Random preview = random;
  for (int i = 0; i < 99; ++i) ignored.push_back(preview.Int(0, 100'000));
  const int hundredth = preview.Int(0, 100'000);
  EXPECT_EQ(TryGetRandomValueExceptAndRemove(random, list, ignored), hundredth);
  EXPECT_FALSE(Contains(list, hundredth));
  EXPECT_EQ(draws.Take(), 100);

  // With every digit ignored, the search gives up after 100 draws and leaves the list whole.
  EXPECT_FALSE(TryGetRandomValueExceptAndRemove(random, digits, digits));
  EXPECT_EQ(digits.size(), 10u);
  EXPECT_EQ(draws.Take(), 100);
}

TEST_F(RandomHelpers, ShuffleWorksFromTheEnd) {
  digits.resize(6);
  HVRandom::Shuffle(random, digits);
  // 61% of six is index 3, which swaps with the last slot. The next two draws pick their own
  // slots, 29% of three swaps indices 2 and 0, and the fifth changes nothing.
  EXPECT_THAT(digits, ElementsAre(2, 1, 0, 5, 4, 3));
  EXPECT_EQ(draws.Take(), 5);
}

TEST_F(RandomHelpers, ComponentsAreDrawnInOrder) {
  EXPECT_EQ(glm::ivec3(HVRandom::RandomVector3MinMax(random, {}, Vec3(100))),
            glm::ivec3(61, 94, 98));
  const Color dull = Color::FromHsv({0.5f, 0.2f, 0.1f}).WithAlpha(0);
  const Color varied = ColorExtensions::AddColorVariationSV(random, dull, {0, 1}, {0, 1});
  // The fourth draw, 0.29, is added to the saturation 0.2, and the fifth, 0.88, to the value 0.1.
  EXPECT_NEAR(varied.ToHsv().saturation, 0.495f, 0.006f);
  EXPECT_NEAR(varied.ToHsv().value, 0.985f, 0.006f);
  EXPECT_EQ(varied.a, 1);
  EXPECT_EQ(draws.Take(), 5);
}

TEST_F(RandomHelpers, WeightedSelectWalksTheWeights) {
  const int weights[] = {6, 0, 3, 1};
  // Out of ten, 6.1 lies past the 6 and the empty second weight, so index 2; 9.4 and 9.8 reach the
  // last weight and 2.9 stays in the first.
  for (const int expected : {2, 3, 3, 0}) {
    EXPECT_EQ(HVRandom::RandomWeightedSelect(random, 10, weights), expected);
  }
  // The stated total exceeds the real sum of 10, so 88% of 20 walks off the end.
  EXPECT_EQ(HVRandom::RandomWeightedSelect(random, 20, weights), -1);
  EXPECT_THAT(log.Errors(),
              ElementsAre("[RandomWeightedSelect] Shouldn't come here!, Investigate!"));
  EXPECT_EQ(draws.Take(), 5);
}

TEST_F(RandomHelpers, NormalDistrHasASixthOfTheRangeAsItsDeviation) {
  constexpr int kCount = 10'000;
  double sum = 0, squares = 0;
  for (int i = 0; i < kCount; ++i) {
    const float value = HVRandom::NormalDistr(random, {0, 6});
    sum += value;
    squares += (value - 3) * (value - 3);
  }
  // The mean of 10,000 values strays by about 0.01, so the tolerance is four times that.
  EXPECT_NEAR(sum / kCount, 3, 0.04);
  EXPECT_NEAR(squares / kCount, 1, 0.05);
  EXPECT_EQ(draws.Take(), 2 * kCount);
}

TEST_F(RandomHelpers, NormalDistrStandsADrawOfExactlyOne) {
  random.Seed(72881006);
  // Testing a copy leaves the draw of 1 for the call below, where an infinite or NaN result would
  // fail.
  ASSERT_EQ(Random(random).Value(), 1);
  EXPECT_NEAR(HVRandom::NormalDistr(random, {0, 6}), 3, 6);
}

}  // namespace
}  // namespace vlmr
