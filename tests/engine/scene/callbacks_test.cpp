// Destroying, disconnecting and loading a scene from inside every kind of callback.
#include <gmock/gmock.h>

#include "engine/animation/sequence_player.h"
#include "engine/animation/tweens.h"
#include "engine/input/collider.h"
#include "engine/input/event_trigger.h"
#include "engine/render/camera.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Passes whatever calls it on to one signal.
struct Caller : Component, ITriggerHandler, INotificationReceiver {
  // The flag stays off unless the Update origin sets it; otherwise the other origins would get
  // calls from here on top of those from their own source.
  void Update() override {
    if (callsInUpdate) Call();
  }
  void OnTriggerEnter(Collider2D& /*other*/) override { Call(); }
  void OnNotify(SequencePlayer& /*origin*/, const TimelineMarker& /*marker*/) override { Call(); }
  void Call() {
    called.Emit();
    // Under the sanitizers, this shows that the callback has not pulled the ground away.
    Object().SetName("Called");
  }
  Task<> KeepCalling() {
    for (;;) {
      co_await NextFrame();
      Call();
    }
  }

  Signal<> called;
  bool callsInUpdate = false;
};

// One way to have Caller::Call reached from inside a callback. The start member is a plain
// function pointer, so its lambda can capture nothing and is handed the caller and the game.
struct Origin {
  const char* name;
  void (*start)(Caller& caller, GameDriver& game);
};

const Origin kOrigins[] = {
    {"Update", [](Caller& caller, GameDriver&) { caller.callsInUpdate = true; }},
    {"Routine", [](Caller& caller, GameDriver&) { caller.StartRoutine(caller.KeepCalling()); }},
    {"TweenStep",
     [](Caller& caller, GameDriver&) {
       TweenScale(caller.Object(), Vec3(2), 1).OnUpdate([&caller] { caller.Call(); });
     }},
    {"Sequence",
     [](Caller& caller, GameDriver&) {
       // Each loop calls once and then scales for 0.05 s, so a caller left alone is called about
       // ten times in the 0.5 s that Run plays.
       TweenSequence(caller)
           .AppendCallback([&caller] { caller.Call(); })
           .Append(TweenScale(caller.Object(), Vec3(2), 0.05f))
           .SetLoops(kEndless);
     }},
    {"Marker",
     [](Caller& caller, GameDriver&) {
       auto& player = caller.Object().Add<SequencePlayer>(WrapMode::Loop);
       player.timeline.AddMarker<TimelineMarker>(0.05);
       player.Play();
     }},
    {"Trigger",
     [](Caller& caller, GameDriver&) {
       // Neither object is given a position, so the two colliders overlap at the origin and the
       // caller is entered.
       caller.Object().Add<BoxCollider2D>().isTrigger = true;
       CreateObject("Other").Add<CircleCollider2D>();
     }},
    {"Press",
     [](Caller& caller, GameDriver& game) {
       CreateMainCamera();
       caller.Object().Add<BoxCollider2D>();
       auto& trigger = caller.Object().Add<EventTrigger>();
       trigger.On(PointerEventType::Down).Connect(caller, &Caller::Call);
       game.Tap(caller);
     }},
};

class InsideACallback : public testing::TestWithParam<Origin> {
 protected:
  // Has the deed done at every call, ahead of a second listener.
  void Run(const std::function<void()>& deed) {
    // The listeners are connected before the origin is started, since it may call while it starts.
    // The deed is noted before it is done, so whatever it writes itself comes after its name.
    caller->called.Connect(listener, [this, deed] {
      heard.emplace_back("deed");
      deed();
    });
    caller->called.Connect(listener, [this] { heard.emplace_back("next"); });
    GetParam().start(*caller, game);
    game.RunFor(0.5);
  }

  GameDriver game{{.scenes = {{"First", [] { CreateObject("Caller").Add<Caller>(); }},
                              {"Second", [] { CreateObject("Newcomer"); }}}}};
  // Declared after game, which must have loaded First before Find can meet the Caller. The handle
  // turns false once the caller is destroyed.
  Handle<Caller> caller = game.Find<Caller>();
  Trackable listener;
  std::vector<std::string> heard;
};

INSTANTIATE_TEST_SUITE_P(, InsideACallback, testing::ValuesIn(kOrigins),
                         [](const auto& origin) { return origin.param.name; });

TEST_P(InsideACallback, DestroyingWaitsForTheEndOfTheFrame) {
  Run([this] { caller->Object().Destroy(); });
  // The second listener still hears the call in which the caller was destroyed, but no later frame
  // brings another call.
  EXPECT_THAT(heard, ElementsAre("deed", "next"));
  EXPECT_FALSE(caller);
}

TEST_P(InsideACallback, DisconnectingCountsAtOnce) {
  Run([this] { caller->called.DisconnectAll(); });
  // Even the emission under way skips the second listener. The caller lives on and may call again,
  // but nobody is left to hear it.
  EXPECT_THAT(heard, ElementsAre("deed"));
  EXPECT_TRUE(caller);
}

TEST_P(InsideACallback, LoadingASceneWaitsForTheEndOfTheFrame) {
  Run([this] {
    TheWorld().LoadScene("Second");
    heard.push_back(TheWorld().SceneName());
  });
  // The name between the two entries shows that right after LoadScene the old scene is still the
  // current one.
  EXPECT_THAT(heard, ElementsAre("deed", "First", "next"));
  EXPECT_FALSE(caller);
  EXPECT_TRUE(game.IsActive("Newcomer"));
}

TEST(FramePhases, AFailingListenerDoesNotKeepTheOthersFromTheirWork) {
  GameDriver game;
  const Trackable owner;
  bool worked = false;
  Signal<>& end = Engine::Current().On(FramePhase::End);
  end.Connect(owner, [] { throw std::runtime_error("out of paint"); });
  end.Connect(owner, [&] { worked = true; });
  game.RunFrames();
  EXPECT_TRUE(worked);
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("out of paint")));
}

TEST(FramePhases, WhatAnEndedTweenHadCapturedMayMakeAndKillTweens) {
  GameDriver game;
  SceneObject& object = CreateObject("Object");
  const auto farewell = [&object](void*) {
    KillTweens(object);
    for (int i = 0; i < 8; ++i) TweenLocalX(object, 3, 0);
  };
  CallAfter(object, 0, {});
  // A shared_ptr made from a null pointer still runs its deleter when its last copy goes, so
  // farewell runs when the closure of the ended call is destroyed.
  CallAfter(object, 0, [token = std::shared_ptr<void>(nullptr, farewell)] {});
  game.RunFrames(2);
  EXPECT_EQ(object.LocalPosition().x, 3);
}

TEST(PauseAndQuit, ReachTheComponentsOfActiveObjectsOnceForEachChange) {
  struct Witness : Component {
    explicit Witness(std::string& steps) : steps(steps) {}
    void OnPause(bool paused) override { steps += paused ? "pause " : "resume "; }
    void OnQuit() override { steps += "quit "; }
    void OnDestroy() override { steps += "destroy"; }
    std::string& steps;
  };
  std::string active, inactive;
  GameDriver game;
  CreateObject("Active").Add<Witness>(active);
  CreateInactiveObject("Inactive").Add<Witness>(inactive);
  // The game starts unpaused, so the first false changes nothing, and neither does the second
  // true: four calls make one pause and one resume.
  for (const bool paused : {false, true, true, false}) Engine::Current().SetPaused(paused);
  Engine::Current().Quit();
  game.Quit();
  EXPECT_EQ(active, "pause resume quit destroy");
  // An object that was never active does not get OnDestroy either.
  EXPECT_EQ(inactive, "");
}

}  // namespace
}  // namespace vlmr
