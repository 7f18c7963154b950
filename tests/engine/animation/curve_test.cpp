/*
 * Checks the two ways of shaping a value over time: fixed easing functions on 0 to 1, and curves
 * through keyframes. Known points pin down each shape, while sweeps over many inputs look for
 * jumps, infinities and missed keys. Curves are built directly or read from JSON, which refuses
 * keys that run backwards in time.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/animation/ease.h"

namespace vlmr {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumNamesOf(Ease{}).values) {
    // Starting at 0 makes step 0 check that the ease begins there. After that each step of 1/2000
    // may move the value by 0.035 at most.
    float previous = 0;
    for (int i = 0; i <= 2000; ++i) {
      const float value = Eased(ease, static_cast<float>(i) / 2000);
      ASSERT_NEAR(value, previous, 0.035f) << EnumName(ease) << " at step " << i;
      previous = value;
    }
    EXPECT_EQ(previous, 1) << EnumName(ease);
  }
}

TEST(EaseTest, NamesMatchShapes) {
  // The two OutBounce rows take the first landing, at 4/11, and the lowest point of the bounce
  // after it, at 6/11.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::OutSine, 1 / 3.0f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},        {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutBack, 0.58f, 1.1f},       {Ease::OutBounce, 4 / 11.0f, 1},
      {Ease::OutBounce, 6 / 11.0f, 0.75f}};
  for (const auto& [ease, t, expected] : cases) {
    EXPECT_NEAR(Eased(ease, t), expected, 1e-3f) << EnumName(ease);
  }
}

TEST(CurveTest, InterpolatesByItsShapeAndHoldsItsEnds) {
  // Two keys share time 3. Before it the curve heads for the first, 20, and from it on the last,
  // 50, holds. At 1.5, a quarter of the way, Linear gives 10 + 0.25 * 10 and Smooth, with flat
  // slopes, 10 + 0.15625 * 10.
  const std::vector<Keyframe> keys{{1, 10}, {3, 20}, {3, 50}};
  EXPECT_FLOAT_EQ(Curve::Linear(keys).Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(Curve::Smooth(keys).Evaluate(1.5f), 11.5625f);
  EXPECT_EQ(Curve::Steps(keys).Evaluate(2.9f), 10);
  EXPECT_EQ(Curve::Smooth(keys).Evaluate(0), 10);
  EXPECT_EQ(Curve::Smooth(keys).Evaluate(3), 50);
  EXPECT_EQ(Curve().Evaluate(1), 0);
  // With the slopes of y = x * x it is that parabola.
  EXPECT_FLOAT_EQ(Curve::Smooth({{1, 1, 2}, {3, 9, 6}}).Evaluate(1.5f), 2.25f);
}

TEST(CurveTest, IsReadFromARecordAndRefusedOutOfOrder) {
  const auto curve = FromJson<Curve>(Json::Parse(
      R"({"Shape": "Linear", "Keys": [{"Time": 0, "Value": 2}, {"Time": 2, "Value": 4}]})"));
  EXPECT_EQ(curve.Evaluate(0.5f), 2.5f);
  EXPECT_THROW(FromJson<Curve>(Json::Parse(R"({"Keys": [{"Time": 1}, {"Time": 0}]})")), JsonError);
}

// Any finite number, from the least to the largest a float holds, of either sign.
float AnyFinite(std::mt19937& random) {
  const float magnitude = std::ldexp(std::uniform_real_distribution<float>(0.5f, 1)(random),
                                     std::uniform_int_distribution(-149, 128)(random));
  // Should the fraction round up to 1, the top exponent gives 2^128, which is infinite; the
  // minimum turns that into the largest float.
  const float finite = std::min(magnitude, std::numeric_limits<float>::max());
  return std::bernoulli_distribution()(random) ? finite : -finite;
}

// Keys of any finite numbers give a finite value at any time, and the keys' own values at their
// times.
TEST(CurveTest, AnyFiniteKeysGiveAFiniteValueEverywhere) {
  // A fixed seed, so that a failing round comes up again on the next run.
  std::mt19937 random(7);
  for (int round = 0; round < 20000; ++round) {
    std::vector<Keyframe> keys(std::uniform_int_distribution(1, 4)(random));
    for (Keyframe& key : keys) key = {AnyFinite(random), AnyFinite(random), AnyFinite(random)};
    std::ranges::sort(keys, {}, &Keyframe::Time);
    const CurveShape shape = EnumNamesOf(CurveShape{}).values[round % 3];
    const Curve curve{shape, keys};
    for (int probe = 0; probe < 4; ++probe) {
      // Two probes fall anywhere, also outside the keys, and two between the first key and the
      // last.
      const float time = probe < 2 ? AnyFinite(random)
                                   : std::uniform_real_distribution<float>(
                                         keys.front().Time, keys.back().Time)(random);
      ASSERT_TRUE(std::isfinite(curve.Evaluate(time)))
          << EnumName(shape) << " of " << keys.size() << " keys at " << time;
    }
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      // Only a key whose time no neighbour shares has one definite value there, so keys at equal
      // times are skipped.
      if (keys[i].Time < keys[i + 1].Time && (i == 0 || keys[i - 1].Time < keys[i].Time)) {
        ASSERT_EQ(curve.Evaluate(keys[i].Time), keys[i].Value) << EnumName(shape);
      }
    }
  }
}

}  // namespace
}  // namespace vlmr
