/*
 * Checks the order in which listeners of an event are called and when the raising components fire.
 * Listen creates one object per letter, whose response appends that letter to a shared string.
 * Raise fires the event and hands over the string, so each result shows who was called, in which
 * order and how often.
 */
#include <gtest/gtest.h>

#include "core/events/event_raisers.h"
#include "core/events/game_event.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

struct GameEvents : testing::Test {
  IntEventListener& Listen(char name) {
    auto& listener = CreateObject({name}).Add<IntEventListener>(event);
    listener.wiredEventResponse.Connect(listener, [this, name] { heard += name; });
    return listener;
  }
  std::string Raise(int value = 0) {
    event.Raise(value);
    return std::exchange(heard, "");
  }

  GameDriver game;
  IntEvent& event = Asset<IntEvent>("Bell");
  std::string heard;
};

TEST_F(GameEvents, TheLastRegisteredListenerIsCalledFirstAndOnce) {
  IntEventListener& a = Listen('a');
  IntEventListener& b = Listen('b');
  Listen('c');
  // The listener is registered already, so this must neither add a second call nor move it in the
  // order.
  event.RegisterListener(a);
  EXPECT_EQ(Raise(), "cba");
  a.SetEnabled(false);
  // Enabling registers the listener anew at the end, so it is now called first, while the
  // destroyed one is gone.
  a.SetEnabled(true);
  b.Object().Destroy();
  game.RunFrames();
  EXPECT_EQ(Raise(), "ac");
}

TEST_F(GameEvents, AListenerMayRemoveAndAddOthersDuringARaise) {
  IntEventListener& a = Listen('a');
  IntEventListener& b = Listen('b');
  Listen('c');
  IntEventListener& d = Listen('d');
  d.wiredEventResponse.Connect(d, [&] {
    // The list shrinks and grows in the middle of a raise. The callees go from last to first, so
    // 'c' is still due and must not be skipped, 'a' and 'b' must not be called any more, and 'e'
    // has to wait for the next raise.
    for (IntEventListener* leaving : {&a, &b, &d}) leaving->SetEnabled(false);
    Listen('e');
  });
  EXPECT_EQ(Raise(), "dc");
  EXPECT_EQ(Raise(), "ec");
}

TEST_F(GameEvents, AConditionalListenerHearsOnlyItsValue) {
  auto& listener = CreateObject("Three").Add<ConditionIntEventListener>(event, 3);
  listener.wiredEventResponse.Connect(listener, [&](int value) { heard = std::to_string(value); });
  EXPECT_EQ(Raise(4), "");
  EXPECT_EQ(Raise(3), "3");
}

TEST_F(GameEvents, AConditionalRaiserFiresOnlyOnce) {
  IntVariable a(0), b(1);
  auto& raiser = CreateObject("Raiser").Add<WiredEventConditionInt>(a, b);
  raiser.eventToRaise.Connect(raiser, [&] { heard += '!'; });
  // The values first match when a becomes 1. The second match, after a return to 0, must stay
  // silent.
  for (const int value : {0, 1, 0, 1}) {
    heard += std::to_string(value);
    a.SetValue(value);
    game.RunFrames(2);
  }
  EXPECT_EQ(heard, "01!01");
}

TEST_F(GameEvents, ACheckRaisesWhenAllConditionsHold) {
  IntVariable level(2);
  auto& raiser = CreateObject("Raiser").Add<WiredEventRaiserIntVariableInt>(level, 2);
  raiser.onConditionMet.Connect(raiser, [&] { heard += '!'; });
  raiser.CheckCondition();
  raiser.intConditions.push_back({3, SmallerThanOrEqualInt, level});
  raiser.CheckCondition();
  raiser.intConditions.clear();
  raiser.CheckCondition();
  // A check works at once, without a frame, and may raise again and again, unlike the raiser
  // above.
  EXPECT_EQ(heard, "!!");
}

}  // namespace
}  // namespace vlmr
