/*
 * Checks small helpers for time, text, enums, lists, layers and the object tree, mostly at their
 * edges: negative or huge values, empty ranges, missing partners and repeated calls. The first
 * tests are pure calls. Those with a GameDriver need a world, because they depend on passing time,
 * on components or on destruction that is completed in a later frame.
 */
#include <gmock/gmock.h>

#include "core/helpers/date_time_helpers.h"
#include "core/helpers/enum_extensions.h"
#include "core/helpers/extensions.h"
#include "core/helpers/game_time.h"
#include "core/helpers/hv_transform_extensions.h"
#include "core/helpers/layers.h"
#include "core/helpers/list_extensions.h"
#include "core/helpers/scene_object_extensions.h"
#include "core/helpers/serializable_list_dictionary.h"
#include "core/helpers/string_extensions.h"
#include "core/widgets/canvas_display_object.h"
#include "engine/ui/canvas.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using testing::ElementsAre;

TEST(DateTimeHelpers, CountsTenthsSlightlyLowAndSeedsGoOnChangingAfter2027) {
  using namespace DateTimeHelpers;
  constexpr double kEpoch = 1'602'892'800'000;
  // One second is ten tenths, but the result comes out just below and loses its fraction.
  EXPECT_EQ(ConvertToUnixTimestamp(kEpoch + 1000), 9);
  EXPECT_EQ(ConvertToUnixTimestamp(kEpoch - 1000), -10);
  EXPECT_EQ(SeedAt(kEpoch + 100'000), 999);

  constexpr double kYear2030 = 1'893'456'000'000;
  // By 2030 about 2.9 billion tenths have passed, more than a signed 32-bit integer holds. Taking
  // off 2^31 brings the seed back into range, and it still grows by 10 a second instead of
  // sticking at a limit.
  EXPECT_EQ(SeedAt(kYear2030), ConvertToUnixTimestamp(kYear2030) - 0x1p31);
  EXPECT_EQ(SeedAt(kYear2030 + 1000), SeedAt(kYear2030) + 10);
}

TEST(StringExtensions, WorkOnWholeCharactersAndWholeTags) {
  // Reversing bytes would tear the accents and the emoji apart.
  EXPECT_EQ(StringExtensions::Reverse("été 🎨!"), "!🎨 été");
  // A bracket pair with a line break in between is no tag, nor is a bracket that is never closed.
  EXPECT_EQ(StringExtensions::RemoveRichTextTags("a <b>bold</b> 1 <\n2 > 0 <"),
            "a bold 1 <\n2 > 0 <");
}

// Declared out of order and with a negative value: read as unsigned, -1 is the largest, so the
// order is East, West, Cellar.
enum class Wing { Cellar = -1, West = 4, East = 1 };
VLMR_ENUM_NAMES(Wing, Cellar, West, East)

TEST(EnumExtensions, StepByUnsignedValueAndStopAtTheEnds) {
  using namespace EnumExtensions;
  EXPECT_THAT(GetValues<Wing>(), ElementsAre(Wing::East, Wing::West, Wing::Cellar));
  EXPECT_EQ(Next(Wing::East), Wing::West);
  EXPECT_EQ(Next(Wing::Cellar), Wing::Cellar);
  // A value without a name has no place in the order and comes back unchanged, although West lies
  // above it.
  EXPECT_EQ(Next(Wing{2}), Wing{2});
  EXPECT_EQ(Previous(Wing::Cellar), Wing::West);
  EXPECT_EQ(Previous(Wing::East), Wing::East);
}

TEST(SerializableListDictionary, KeepsTheLaterValueAndIgnoresTheSurplus) {
  using Rooms = SerializableListDictionary<Wing, int>;
  const auto rooms = FromJson<Rooms>(
      Json::Parse(R"({"keyData": ["West", "East", "West", "Cellar"], "valueData": [1, 2, 3]})"));
  EXPECT_EQ(rooms, (Rooms{{Wing::West, 3}, {Wing::East, 2}}));
  EXPECT_EQ(FromJson<Rooms>(ToJson(rooms)), rooms);
}

TEST(Extensions, RemapIsNotClampedAndRefusesAnEmptyRange) {
  // The result goes past the target range: 1 + 15 / 10 = 2.5.
  EXPECT_EQ(Extensions::Remap(15, 0, 10, 1, 2), 2.5f);
  // A source range without length would mean a division by zero, so -1 is returned.
  EXPECT_EQ(Extensions::Remap(5, 2, 2, 0, 1), -1);
}

TEST(Extensions, ADelayedCallFollowsScaledTimeAndItsObject) {
  GameDriver game;
  auto& owner = CreateObject("Owner").Add<Component>();
  int calls = 0;
  for (const float delay : {0, 1, 3})
    Extensions::InvokeWithDelay(
        owner, [&] { ++calls; }, delay);
  Time().SetScale(0);
  // The call without a delay has run already, before any frame.
  EXPECT_EQ(calls, 1);
  game.RunFor(2);
  EXPECT_EQ(calls, 1);
  Time().SetScale(1);
  game.RunFor(2);
  // Two scaled seconds have passed. The call due at 3 must not come, although the game runs on to
  // 4.
  owner.Object().SetActive(false);
  game.RunFor(2);
  EXPECT_EQ(calls, 2);
}

TEST(GameTime, APauseEndsWithTheRun) {
  GameDriver game;
  GameTime::SetPaused(true);
  game.RunFrames(2);
  // The sum is 0 only if both are, so a pause stops unscaled time too.
  EXPECT_EQ(GameTime::DeltaTime() + GameTime::UnscaledDeltaTime(), 0);
  // The pause is not lifted by hand, so the relaunch has to clear it.
  game.Relaunch();
  game.RunFrames(2);
  EXPECT_GT(GameTime::DeltaTime(), 0);
}

TEST(LayerStack, FallsBackToTheLayerBefore) {
  GameDriver game;
  SceneObject& object = CreateObject("Frame");
  object.SetLayer(8);
  GetOrAddLayerStack(object).PushAndSet(9);
  // A layer pushed twice is gone after one removal. The stack also remembers the object's own
  // layer 8, and falls back to 0 once that is removed.
  GetOrAddLayerStack(object).PushAndSet(9);
  GetOrAddLayerStack(object).RemoveAndReevaluate(9);
  EXPECT_EQ(object.Layer(), 8);
  GetOrAddLayerStack(object).RemoveAndReevaluate(8);
  EXPECT_EQ(object.Layer(), 0);
}

TEST(HVTransformExtensions, WalksChildrenFirstAndDetachesTheDestroyedAtOnce) {
  GameDriver game;
  const std::size_t before = TheWorld().ObjectCount();
  SceneObject& root = CreateObject("Root");
  root.AddChild("a").AddChild("b");
  root.AddChild("c");
  std::string order;
  HVTransformExtensions::ExecuteForAllChildren(root, [&](SceneObject& o) { order += o.Name(); });
  // The child 'b' comes before its parent 'a', and the root itself is not visited.
  EXPECT_EQ(order, "bac");

  HVTransformExtensions::DestroyAllChildren(root);
  // The children are detached at once, before the frame in which they disappear.
  EXPECT_EQ(root.ChildCount(), 0);
  // The list holds an empty handle, which must be skipped, and a component whose whole object has
  // to go.
  std::vector<Handle<Component>> components{nullptr, CreateObject("Other").Add<Component>()};
  ListExtensions::DestroyObjectsAndClear(components);
  game.RunFrames();
  // Root alone is left of the objects created here.
  EXPECT_EQ(TheWorld().ObjectCount(), before + 1);
}

TEST(SceneObjectExtensions, APanelHidesByItsCanvasAndTakesItsWorldObjectsAlong) {
  using namespace SceneObjectExtensions;
  GameDriver game;
  SceneObject& panel = AddCanvas("Panel").Object();
  const SceneObject& label = AddRect(panel, "Label", Stretched()).Object();
  const SceneObject& confetti = panel.AddChild("Confetti");
  int shown = 0;
  panel.Add<CanvasDisplayObject>().onEnable.Connect(panel, [&] { ++shown; });
  EXPECT_FALSE(IsActiveCheckCanvasDisplay(panel));
  // Hiding works through the canvas, so the label stays active. Confetti is no UI element and
  // would still be drawn, hence it is switched off itself.
  EXPECT_TRUE(label.IsActiveInHierarchy());
  EXPECT_FALSE(confetti.IsActiveSelf());

  // The panel is now off in both ways, and showing it has to undo both. The repeated call changes
  // nothing, so onEnable fires once.
  panel.SetActive(false);
  SetActiveCheckCanvasDisplay(panel, true);
  SetActiveCheckCanvasDisplay(panel, true);
  EXPECT_TRUE(IsActiveCheckCanvasDisplay(panel));
  EXPECT_TRUE(confetti.IsActiveInHierarchy());
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace vlmr
