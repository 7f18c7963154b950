/*
 * Checks objects of which one instance serves the whole game: scene components that register
 * themselves, and data read from JSON files. The tests switch scenes, relaunch or quit through the
 * game driver and then look at which instance answers and how often its steps ran. The counts lie
 * in a service apart from the component, so they outlast destroyed instances within a run. For the
 * files, a new text is written between relaunches to show when it is read again.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/singletons/scene_singleton.h"
#include "core/singletons/singleton_asset.h"
#include "core/variables/variable.h"
#include "tests/support/game_driver.h"

namespace vlmr {

struct Curator : SceneSingleton<Curator> {
  struct Diary {
    int inits = 0, creations = 0, enablings = 0;
  };

  void Init() override { ++Service<Diary>().inits; }
  void OnEnable() override { ++Service<Diary>().enablings; }
  void OnCreate() override {
    // The base step comes first, because it decides whether this instance is a duplicate and marks
    // it. Checked earlier, a newcomer would be counted as created.
    SceneSingleton::OnCreate();
    if (!IsMarkedForDestroy()) ++Service<Diary>().creations;
  }
};

namespace {

using testing::ElementsAre;

DriverOptions HallWithCurator(bool survives) {
  // The lambda outlives this call, so it must copy the flag.
  return {.scenes = {
              {"Hall", [=] { CreateObject("Ada").Add<Curator>().dontDestroyOnLoad = survives; }}}};
}

TEST(SceneSingleton, MakesOneTemporaryInstanceWhenTheSceneHasNone) {
  GameDriver game;
  // This question must not create an instance itself, so it is asked before the first Instance
  // call.
  EXPECT_TRUE(Curator::InstanceIsNull());
  const Handle<Curator> first = Curator::Instance();
  EXPECT_EQ(Curator::Instance(), first);
  EXPECT_EQ(first->Object().Name(), "Temp Instance of Curator");
  EXPECT_TRUE(Curator::IsTemporaryInstance());
  // The second Instance call finds the first one's object, so the notice appears once.
  EXPECT_EQ(game.Log().Count("No instance of Curator, a temporary one is created."), 1);
}

TEST(SceneSingleton, ASurvivorStaysRegisteredAndTheNewcomerNeverActs) {
  GameDriver game(HallWithCurator(true));
  const Handle<Curator> survivor = Curator::Instance();
  game.LoadScene("Hall");
  // Inactive objects are included in the search, so a newcomer that was merely switched off would
  // be found here.
  EXPECT_THAT(TheWorld().FindAll<Curator>(Inactive::Include), ElementsAre(survivor.Get()));
  EXPECT_EQ(Curator::Instance(), survivor);
  // Hall was loaded twice, yet the newcomer's creation and enabling leave no count.
  EXPECT_EQ(Service<Curator::Diary>().creations, 1);
  EXPECT_EQ(Service<Curator::Diary>().enablings, 1);
  EXPECT_TRUE(game.Log().Contains(
      "Another instance of Curator with name Ada already exist! Destroying self (Ada)"));
}

TEST(SceneSingleton, InitRunsOncePerRunThoughEachSceneBringsItsOwn) {
  GameDriver game(HallWithCurator(false));
  game.LoadScene("Hall");
  // The driver loads Hall at the start and LoadScene does so again, so two curators are created,
  // but the second finds Init already done.
  EXPECT_EQ(Service<Curator::Diary>().creations, 2);
  EXPECT_EQ(Service<Curator::Diary>().inits, 1);
  game.Relaunch();
  // The diary begins anew with the relaunch, so one means that Init ran again.
  EXPECT_EQ(Service<Curator::Diary>().inits, 1);
}

TEST(SceneSingleton, IsFoundBeforeItsOwnCreationStep) {
  struct EarlyVisitor : Component {
    void OnCreate() override { EXPECT_EQ(Curator::Instance()->Object().Name(), "Ada"); }
  };
  GameDriver game;
  TheWorld().Assemble([] {
    CreateObject("Visitor").Add<EarlyVisitor>();
    CreateObject("Ada").Add<Curator>();
  });
  // The early lookup and Ada's own creation step together run Init once.
  EXPECT_EQ(Service<Curator::Diary>().inits, 1);
  EXPECT_EQ(Service<Curator::Diary>().creations, 1);
}

TEST(SceneSingleton, MakesNoTemporaryInstanceDuringTeardown) {
  struct LateVisitor : Component {
    void OnDestroy() override { LogInfo("{}", Curator::Instance() ? "Met" : "Missed"); }
  };
  GameDriver game({.scenes = {{"Hall", [] { CreateObject("Visitor").Add<LateVisitor>(); }}}});
  game.LoadScene("Hall");
  game.Quit();
  // One miss comes from the Hall that LoadScene replaces and one from quitting.
  EXPECT_EQ(game.Log().Count("Missed"), 2);
}

struct Lighting : SingletonAsset<Lighting> {
  static inline std::string kFile;
  int Lamps = 3;
  float Warmth = 0.5f;
  BoolVariable dimmed;
  VLMR_FIELDS(Lamps, Warmth)
};

TEST(SingletonAsset, ReadsItsFileOncePerRunAndABadValueCostsOnlyItself) {
  const TempFolder folder;
  Lighting::kFile = std::filesystem::relative(folder / "lighting.json", DataFolder());
  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before the game starts.
  std::ofstream(folder / "lighting.json") << R"({"Lamps": 7})";
  GameDriver game;
  // The change is made in memory to the shared instance, which is why the next line sees 8.
  EXPECT_EQ(Lighting::Instance().Lamps++, 7);
  EXPECT_EQ(Lighting::Instance().Lamps, 8);
  EXPECT_EQ(Lighting::Instance().Warmth, 0.5f);

  std::ofstream(folder / "lighting.json") << R"({"Lamps": 9, "Warmth": "cosy"})";
  game.Relaunch();
  EXPECT_EQ(Lighting::Instance().Lamps, 9);
  // The unusable Warmth is logged and keeps its default, while Lamps from the same file is still
  // taken.
  EXPECT_EQ(Lighting::Instance().Warmth, 0.5f);
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(testing::EndsWith(
                  "lighting.json: Warmth: expected a number, found \"cosy\"; kept its default")));

  std::ofstream(folder / "lighting.json") << R"([9])";
  game.Relaunch();
  // With no object at the top, nothing can be read and all fields keep their defaults.
  EXPECT_EQ(Lighting::Instance().Lamps, 3);
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(testing::HasSubstr("expected an object")));

  game.Relaunch();
  const Lighting& earlier = Asset<Lighting>("Night");
  // An asset loaded before the first Instance call becomes the instance.
  EXPECT_EQ(&Lighting::Instance(), &earlier);
}

struct Shelf {
  int Books = 3;
  VLMR_FIELDS(Books)
};

TEST(ReadOnceARun, ReadsAFileOnceARunAndTellsItsSlipOnce) {
  const TempFolder folder;
  const std::string file = std::filesystem::relative(folder / "shelf.json", DataFolder());
  std::ofstream(folder / "shelf.json") << R"({"Books": 7, "Bookz": 8})";
  GameDriver game;
  EXPECT_EQ(ReadOnceARun<Shelf>(file).Books, 7);
  std::ofstream(folder / "shelf.json") << R"({"Books": 9})";
  // The new text waits for the next run; the value read first is kept until then.
  EXPECT_EQ(ReadOnceARun<Shelf>(file).Books, 7);
  // Both forms return the same stored object, not equal copies.
  EXPECT_EQ(&ReadOnceARun<Shelf>(file), &*TryReadOnceARun<Shelf>(file));
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(testing::HasSubstr("Bookz: unknown key")));

  game.Relaunch();
  EXPECT_EQ(ReadOnceARun<Shelf>(file).Books, 9);

  std::filesystem::remove(folder / "shelf.json");
  game.Relaunch();
  EXPECT_FALSE(TryReadOnceARun<Shelf>(file));
  // A missing file makes the Try form answer none and this one give defaults; together they log
  // one error.
  EXPECT_EQ(ReadOnceARun<Shelf>(file).Books, 3);
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(testing::HasSubstr("shelf.json")));
}

}  // namespace
}  // namespace vlmr
