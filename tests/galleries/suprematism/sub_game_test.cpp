/*
 * Builds levels of the sub-game in a driven scene and inspects the objects that result: their
 * places, parts, parents and colours. Most tests follow one path: settings make a generator, the
 * generator draws from a seeded Random, and a frame runs before the world is searched. The rest
 * drive the manager, the colour modes and the trapezoid generator's debug drawing directly.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/helpers/date_time_helpers.h"
#include "engine/input/collider.h"
#include "galleries/suprematism/scene/memory_sub_game.h"
#include "galleries/suprematism/view/button_hv.h"
#include "tests/support/game_driver.h"

namespace vlmr::ORMSK {
namespace {

using namespace Suprematism;

// Each test gets its own game, settings and Random, so it may alter them freely, and the fixed
// seed repeats the same draws on every run. The game is declared first, so it is there before the
// settings load and outlives them.
class SubGame : public testing::Test {
 protected:
  // The places come in the order in which the world lists the tiles, so two results are equal only
  // if the paintings match tile for tile.
  static std::vector<Vec3> ShapePlaces() {
    std::vector<Vec3> places;
    for (const MemoryTile* tile : TheWorld().FindAll<MemoryTile>()) {
      places.push_back(tile->Object().GetInChildren<MeshRenderer>()->Object().Position());
    }
    return places;
  }
  // A set drops repeats: a size of 1 means that all renderers of the group share one colour on
  // that face.
  static std::set<std::string> FaceColors(const SceneObject& group, int face) {
    std::set<std::string> colors;
    for (const MeshRenderer* renderer : group.GetAllInChildren<MeshRenderer>()) {
      colors.insert(renderer->SharedMaterial(face)->GetColor().ToHex());
    }
    return colors;
  }

  GameDriver game;
  SubGameSettings settings = TryLoadData<SubGameSettings>(SubGameSettings::kFile).value();
  Random random{7};
};

TEST_F(SubGame, PaintsExactlyTheShapesAskedForFromGroupsOfEveryKind) {
  // Must be set before the generator is created from these settings, or the shapes would lack the
  // ShapeBody checked below.
  settings.SetupAsRigidBody = true;
  const auto generator = CreateLevelGenerator(settings);
  std::set<std::string> kinds;
  for (int level = 0; level < 30; ++level) {
    generator->Generate(random, settings.Level, nullptr);
    game.RunFrames();
    // Still 12 on the second level, not 24: the tiles of the level before must be gone by now.
    ASSERT_EQ(TheWorld().FindAll<MemoryTile>().size(), 12);
    for (int i = 0; const auto& shape : generator->Shapes()) {
      // Each shape lies 0.2 in front of the one before, in order of creation: the third, with i at
      // 2, has z = -0.4.
      EXPECT_NEAR(shape->Position().z, -0.2f * i++, 1e-5f);
      EXPECT_TRUE(shape->Get<ButtonHV>() && shape->Get<ShapeBody>());
      EXPECT_EQ(shape->GetInChildren<MeshRenderer>()->MaterialCount(), 2);
      // Holds both ways: a cross has no Collider among its children, and every other shape has
      // one.
      EXPECT_EQ(shape->GetInChildren<Collider>() == nullptr, shape->Name() == "Cross");
      EXPECT_EQ(shape->Parent()->Parent(), &game.Object("LevelRoot"));
      kinds.insert(shape->Parent()->Name());
    }
  }
  EXPECT_EQ(game.Object("LevelRoot").Position(), Vec3(-2.5f, -2.5f, 0));
  // The set is sorted, so the names are listed in that order, the one with a leading space first.
  EXPECT_THAT(kinds, testing::ElementsAre(" ShapeGroup ", "CircleGroup", "Cross ShapeGroup",
                                          "FourPointPolygon ShapeGroup "));
}

TEST_F(SubGame, GivesUpAfterTenEmptyGroups) {
  struct Barren : ShapeGroupGenerator {
    Barren() : ShapeGroupGenerator(GeneratorSettings()) {}
    SceneObject& GenerateGroup(Random&, const ShapeGroupExternalData&) override {
      return CreateObject("Nothing");
    }
  };
  MemoryOstrelinBaseLevelGenerator generator;
  generator.shapeGroupGeneratorSettings = {std::make_shared<Barren>()};
  generator.Generate(random, settings.Level, nullptr);
  EXPECT_TRUE(generator.Shapes().empty());
  // Each failed try leaves its empty group under the root, so the children count the tries.
  EXPECT_EQ(game.Object("LevelRoot").ChildCount(), 10);
}

TEST_F(SubGame, ALevelFollowsFromTheSumOfSeedAndIndex) {
  SubGameManager& manager = AddMemorySubGame(CreateObject("SubGame"), settings);
  game.RunFrames();
  SubGameData& data = SubGameData::Instance();
  EXPECT_EQ(data.gameSeed, DateTimeHelpers::NewSeed());
  const std::vector<Vec3> first = ShapePlaces();

  manager.GoToLevel(3);
  game.RunFrames();
  const std::vector<Vec3> fourth = ShapePlaces();
  EXPECT_NE(fourth, first);
  // Index 3 added to the old seed gives the same sum as index 0 added to a seed 3 higher, so the
  // fourth painting must come back.
  data.gameSeed += 3;
  manager.GenerateRandomLevel();
  game.RunFrames();
  EXPECT_EQ(ShapePlaces(), fourth);
  EXPECT_EQ(data.unlockedLevelIndex, 3);

  game.TimeSource().SetUnixMilliseconds(1'800'000'000'321.5);
  manager.GenerateRandomLevelNewSeed();
  // The seed is the milliseconds within the second, without their fraction: 1'800'000'000'321.5
  // gives 321.
  EXPECT_EQ(data.gameSeed, 321);
}

TEST_F(SubGame, ColourModesPaintTheFrontsAlikeOrEachItsOwn) {
  SceneObject& root = CreateObject("Group");
  auto& group = root.Add<OstrelinShapeGroup>();
  // Enough shapes that both colours with a weight turn up among them.
  for (int i = 0; i < 20; ++i) {
    SceneObject& shape = root.AddChild("Shape");
    shape.Add<OstrelinShape>().MeshRenderers = {shape.Add<MeshRenderer>()};
  }
  ColorVariable shared(kBlack);
  const ColorModeSettings mode{
      .UseWeights = true,
      .WeightedShapeColors = {{{{palette::kRed, 1}, {palette::kYellow, 0}, {shared, 1}}}}};
  // Changed only after the mode was made: blue must show below and black must not, so the mode has
  // to keep the variable itself and not its value at that time. Yellow has weight 0 and is never
  // drawn.
  shared.SetValue(palette::kBlue);

  NonUniformColorMode(mode).AssignColorsToGroup(random, group);
  EXPECT_THAT(FaceColors(root, kFrontFace),
              testing::UnorderedElementsAre(palette::kRed.ToHex(), palette::kBlue.ToHex()));
  UniformColorMode(mode).AssignColorsToGroup(random, group);
  EXPECT_EQ(FaceColors(root, kFrontFace).size(), 1);
  EXPECT_THAT(FaceColors(root, kBackFace), testing::ElementsAre(kWhite.ToHex()));

  root.Child(0).Get<OstrelinShape>()->SetColor(palette::kYellow);
  // SetColor reaches the back too: one shape is now yellow there, and the others are still white.
  EXPECT_EQ(FaceColors(root, kBackFace).size(), 2);
}

TEST_F(SubGame, TheTrapezoidGeneratorClearsAwayItsOldDebugAids) {
  GridTrapezoidsGenerator generator(settings.Trapezoids[0]);
  generator.GenerateGroup(random, {}).Destroy();
  generator.GenerateGroup(random, {}).Destroy();
  game.RunFrames();
  EXPECT_TRUE(TheWorld().FindAll<MeshRenderer>().empty());
  generator.SetDebugDrawPartitioning(true);
  // The groups are destroyed, so only the partitioning parts have renderers. Parts left over from
  // the first group would make this count exceed the generator's own list.
  EXPECT_EQ(TheWorld().FindAll<MeshRenderer>(Inactive::Include).size(),
            generator.PartitioningParts().size());
  EXPECT_TRUE(game.IsActive("PartioningPart"));

  generator.DebugPaintingWidth = generator.DebugPaintingHeight = 5;
  generator.DebugDrawRectWithNewSeed(random);
  EXPECT_TRUE(game.IsActive("DebugLines"));
  // The lines are drawn for a limited time and must be gone within 6 seconds.
  game.RunFor(6);
  EXPECT_FALSE(game.IsActive("DebugLines"));
}

}  // namespace
}  // namespace vlmr::ORMSK
