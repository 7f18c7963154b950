/*
 * Checks the order and pairing of the steps that the world runs on components, and how objects are
 * found and placed. Components write each step into a journal owned by the test, which plays a few
 * frames and compares the lines. The journal is declared ahead of the game, because components
 * still write to it while the game is shut down. Clearing it after a first frame leaves just the
 * steps of the frames under test.
 */
#include "engine/scene/world.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/tweens.h"
#include "engine/scene/task.h"
#include "engine/scene/template.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using Journal = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;

// Writes its steps down, and lets the test act inside any of them.
class Witness : public Component {
 public:
  explicit Witness(Journal& journal) : _journal(journal) {}
  std::function<void(std::string_view step)> inside;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy in " + TheWorld().SceneName()); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  void Note(const std::string& step) {
    // The line is written before the hook runs, so steps that the hook sets off come later in the
    // journal, and the object's name is read before the hook can destroy it.
    _journal.push_back(Object().Name() + ' ' + step);
    if (inside) inside(step);
  }

  Journal& _journal;
};

TEST(World, LoadsScenesInTheAgreedOrder) {
  Journal journal;
  const Trackable owner;
  const auto second = [&] {
    CreateObject("a").Add<Witness>(journal);
    CreateObject("b").Add<Witness>(journal);
    journal.push_back("built");
  };
  GameDriver game(
      {.scenes = {{"One", [&] { CreateObject("old").Add<Witness>(journal); }}, {"Two", second}}});
  SceneObject& survivor = CreateObject("survivor");
  // Keeping the root also keeps its child, which the handle below proves after the scene has
  // changed.
  survivor.KeepAcrossScenes();
  const Handle<SceneObject> kept = survivor.AddChild("kept");
  const Handle<SceneObject> old = game.Object("old");
  TheWorld().sceneLoaded.Connect(owner, [&](const auto& name) { journal.push_back(name); });
  game.RunFrames();
  journal.clear();

  game.Find<Witness>().inside = [](auto step) {
    // Scenes are counted from 0, so this asks for Two. The request is made in the middle of an
    // update and the old scene is taken down later in that frame.
    if (step == "update") TheWorld().LoadScene(1);
  };
  game.RunFrames(2);
  // The builder of Two runs to its end before the components it added get their create and enable,
  // and sceneLoaded follows those. The first frame steps and updates of a and b belong to the
  // second of the two frames.
  EXPECT_THAT(journal, ElementsAre("old update", "old disable", "old destroy in One", "built",
                                   "a create", "a enable", "b create", "b enable", "Two", "a first",
                                   "b first", "a update", "b update"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(old);
}

TEST(World, ATemplateIsWiredBeforeItsStepsRun) {
  Journal journal;
  GameDriver game;
  const Template<Witness> recipe("t", [&](SceneObject& object) -> Witness& {
    Witness& witness = object.Add<Witness>(journal);
    // The component has already been added here, yet its OnCreate waits until the recipe has
    // returned.
    journal.push_back("wired");
    return witness;
  });
  recipe.Instantiate();
  game.PauseAndResume();
  game.Quit();
  // No frame has run before the pause, so the first frame step and the update fall between pause
  // and resume.
  EXPECT_THAT(journal, ElementsAre("wired", "t create", "t enable", "t pause", "t first",
                                   "t update", "t resume", "t quit", "t disable", "t destroy in "));
}

TEST(World, AnyStepMayCreateDeactivateAndDestroy) {
  for (const std::string when : {"create", "enable", "first", "update", "disable", "destroy in "}) {
    SCOPED_TRACE(when);
    Journal journal;
    GameDriver game;
    SceneObject& root = CreateInactiveObject("root");
    const Handle<Witness> sibling = root.AddChild("sibling").Add<Witness>(journal);
    Witness& actor = root.AddChild("actor").Add<Witness>(journal);
    bool acted = false;
    actor.inside = [&](std::string_view step) {
      // The step is compared first, so the flag is set only by the step that was asked for. After
      // that the actor does nothing more, even though its own deeds bring on further steps.
      if (step != when || std::exchange(acted, true)) return;
      actor.Object().AddChild("late").Add<Witness>(journal);
      sibling->DestroyComponent();
      root.SetActive(false);
      root.Destroy();
    };
    // Taken before the root is activated, because the actor may destroy the root during its very
    // first steps and the plain reference would then be of no use.
    const Handle<SceneObject> handle = root;
    root.SetActive(true);
    game.RunFrames();
    // The root is still there when the actor is to act on disable or destroy: nothing has set off
    // those steps so far, and this call does.
    if (handle) handle->Destroy();
    game.RunFrames();

    const auto count = [&](const std::string& step) {
      return std::ranges::count_if(journal, [&](auto& line) { return line.ends_with(step); });
    };
    EXPECT_TRUE(acted);
    EXPECT_EQ(TheWorld().ObjectCount(), 0u);
    // The sibling, the actor and the late child may each be stopped at a different point, so no
    // fixed number is expected, only that starts and ends match.
    EXPECT_EQ(count("enable"), count("disable"));
    EXPECT_EQ(count("create"), count("destroy in "));
  }
}

TEST(World, AFailingStepIsLoggedAndTheFrameGoesOn) {
  Journal journal;
  GameDriver game;
  CreateObject("bad").Add<Witness>(journal).inside = [](auto step) {
    // Using an empty handle throws, which ends this step of bad; good comes after it and must
    // still get its update.
    if (step == "update") Handle<SceneObject>()->Destroy();
  };
  CreateObject("good").Add<Witness>(journal);
  game.RunFrames();
  EXPECT_EQ(journal.back(), "good update");
  EXPECT_FALSE(TheWorld().LoadScene("Nowhere"));
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("on bad"), HasSubstr("Nowhere")));
}

// Notes every per-frame step, with the frame time that it sees.
class Stepper : public Component {
 public:
  explicit Stepper(Journal& journal) : _journal(journal) {}

  void OnCreate() override {
    StartRoutine(AfterUpdates());
    StartRoutine(AfterFixedSteps());
    StartRoutine(AtEndsOfFrames());
    // The tween lasts 10 s, so it is still stepping in the second frame, the one that is compared.
    TweenLocalX(Object(), 1, 10).OnUpdate([this] { Note("tween"); });
  }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnEndOfFrame() override { Note("end"); }

 private:
  void Note(std::string_view step) {
    // The frame time is read at the moment of the step: 0.02 inside a fixed step and 0.05
    // elsewhere in the frame.
    _journal.push_back(fmt::format("{} {}", step, Time().Delta()));
  }
  Task<> AfterUpdates() {
    for (;;) {
      co_await NextFrame();
      Note("routine");
    }
  }
  Task<> AfterFixedSteps() {
    for (;;) {
      co_await NextFixedStep();
      Note("after fixed");
    }
  }
  Task<> AtEndsOfFrames() {
    for (;;) {
      co_await EndOfFrame();
      Note("routine end");
    }
  }

  Journal& _journal;
};

TEST(World, AFrameRunsItsStepsInTheAgreedOrder) {
  Journal journal;
  GameDriver game({.frameTime = 0.05f});
  CreateObject("stepper").Add<Stepper>(journal);
  game.RunFrames();
  // The first frame held the fixed steps ending at 0.02 and 0.04 s and left 0.01 s over, which is
  // why the next one holds three.
  journal.clear();
  // This frame ends at 0.1 s, which holds the fixed steps that end at 0.06, 0.08 and 0.1 s.
  game.RunFrames();
  EXPECT_THAT(journal,
              ElementsAre("fixed 0.02", "after fixed 0.02", "fixed 0.02", "after fixed 0.02",
                          "fixed 0.02", "after fixed 0.02", "update 0.05", "routine 0.05",
                          "tween 0.05", "late 0.05", "end 0.05", "routine end 0.05"));
}

TEST(World, FindsObjectsByTypeNameAndTagInHierarchyOrder) {
  struct Mark : Component {};
  GameDriver game;
  SceneObject& first = CreateObject("first");
  SceneObject& hidden = first.AddChild("twin");
  hidden.SetTag("Exit");
  hidden.Add<Mark>();
  hidden.SetActive(false);
  SceneObject& second = CreateObject("second");
  SceneObject& twin = second.AddChild("twin");
  twin.SetTag("Exit");
  twin.Add<Mark>();
  second.Add<Mark>();
  second.AddChild("front").SetSiblingIndex(0);

  EXPECT_EQ(TheWorld().FindByTag("Exit"), &twin);
  // The hidden twin comes first in the hierarchy, so it wins as soon as inactive objects count;
  // otherwise the search passes over it.
  EXPECT_EQ(TheWorld().FindByTag("Exit", Inactive::Include), &hidden);
  EXPECT_EQ(TheWorld().FindByName("twin"), &twin);
  EXPECT_EQ(TheWorld().FindByName("first/twin"), nullptr);
  EXPECT_EQ(TheWorld().FindByName("first/twin", Inactive::Include), &hidden);
  // A parent comes before its children, so second is found ahead of its twin although it got its
  // Mark later.
  EXPECT_EQ(&TheWorld().Find<Mark>()->Object(), &second);
  EXPECT_EQ(&TheWorld().Find<Mark>(Inactive::Include)->Object(), &hidden);
  EXPECT_EQ(TheWorld().FindAll<Mark>().size(), 2u);
  EXPECT_EQ(second.Child(0).Name(), "front");
  EXPECT_EQ(second.Child(1).Name(), "twin");
}

TEST(SceneObject, PlacementFollowsTheParentsAndCanBeKept) {
  GameDriver game;
  SceneObject& parent = CreateObject("parent");
  SceneObject& child = parent.AddChild("middle").AddChild("child", {1, 0, 0});
  EXPECT_EQ(child.Position(), Vec3(1, 0, 0));
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEuler({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  // The child's offset (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to (0, 2, 0) and moves
  // with the parent to (10, 2, 0).
  EXPECT_LT(Distance(child.Position(), {10, 2, 0}), 1e-5f);
  EXPECT_LT(Distance(child.ToLocal(child.ToWorld({3, 4, 5})), {3, 4, 5}), 1e-5f);
  // The path leaves out middle, so a name in it may match a deeper descendant and not just a
  // direct child.
  EXPECT_EQ(TheWorld().FindByName("parent/child"), &child);

  child.SetParent(nullptr, Keep::World);
  // With its world placement kept, the child still has the scale of 2 and the quarter turn: one
  // unit along its x axis leads from (10, 2, 0) to (10, 4, 0).
  EXPECT_LT(Distance(child.ToWorld({1, 0, 0}), {10, 4, 0}), 1e-5f);
  EXPECT_EQ(TheWorld().FindByName("parent/child"), nullptr);
  // Child 0 is middle, and hanging the parent below its own child would close a ring.
  EXPECT_THROW(parent.SetParent(&parent.Child(0)), std::logic_error);
}

}  // namespace
}  // namespace vlmr
