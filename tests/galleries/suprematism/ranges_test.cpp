// Rows at the bounds of the settings' ranges build, play and draw. What fails beyond each bound is
// told beside its field.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "galleries/suprematism/rules/suprematism_settings.h"
#include "galleries/suprematism/scene/memory_sub_game.h"
#include "tests/galleries/suprematism/suprematism_player.h"
#include "tests/support/museum_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/slips.h"

namespace vlmr::ORMSK {
namespace {

using testing::IsEmpty;

Json Pair(double least, double most) { return Json(Json::Array{Json(least), Json(most)}); }

struct AtTheBound {
  std::string field;  // Of the painting's generator, or of the settings.
  Json value;
  double turnSeconds = 3;  // How long a player waits for a turn.
};

// Every shape of the painting is drawn, and met by the pointer, at its middle, and lies on the
// canvas.
void ExpectEveryShapeInViewAndReach(const GameDriver& game) {
  const Rect canvas = game.ScreenRect("Easel");
  const Bitmap screen = game.Screenshot();
  for (const auto& shape : SuprematismPlayer::Shapes()) {
    const SceneObject& object = shape->Object();
    const Vec2 middle = Camera::Main()->WorldToScreen(object.Position());
    EXPECT_THAT(screen.At(static_cast<int>(middle.x), static_cast<int>(middle.y)),
                Shows(palette::kInk, 60));
    EXPECT_EQ(game.ObjectAt(middle), &object);
    for (const Vec3& corner : object.Get<MeshRenderer>()->GetMesh()->Vertices()) {
      EXPECT_TRUE(canvas.Contains(Camera::Main()->WorldToScreen(object.ToWorld(corner))));
    }
  }
}

TEST(SuprematismRanges, ARowAtEachBoundBuildsPlaysAndDraws) {
  const AtTheBound rows[] = {
      {"TrapezoidFactor", Pair(0, 0)},
      {"TrapezoidFactor", Pair(1, 1)},
      {"WidthFactor", Pair(0.009, 0.009)},
      {"WidthFactor", Pair(1, 1)},
      {"HeightFactor", Pair(0.0094, 0.0094)},
      {"HeightFactor", Pair(1, 1)},
      {"MinMaxGridTiles", Json(Json::Array{Json(std::int64_t{9}), Json(std::int64_t{100})})},
      {"LocalRotationOffset", Pair(-180, 180)},
      {"LocalRotationOffset", Pair(-3e38, 3e38)},
      {"ShapeRotationDuration", Json(0.0)},
      {"ShapeRotationDuration", Json(-5.0)},
      {"ShapeRotationDuration", Json(100.0), 101},
      {"MinMaxRectWidth", Pair(1e19, 1e19)},
      {"MinMaxRectHeight", Pair(1e19, 1e19)},
  };
  const Json shipped = Json::Parse(*ReadDataText(SuprematismSettings::kFile));
  for (const AtTheBound& row : rows) {
    SCOPED_TRACE(row.field + " " + row.value.Dump());
    const bool ofTheGenerator = !row.field.starts_with("Shape");
    const std::vector<slips::Step> path =
        ofTheGenerator ? std::vector<slips::Step>{"Generators", std::size_t{0}, row.field}
                       : std::vector<slips::Step>{row.field};
    const DataFileStandIn standIn(SuprematismSettings::kFile,
                                  slips::Replaced(shipped, path, row.value).Dump());
    MuseumDriver game({.frameTime = 0.25f});
    game.Enter(GalleryType::Suprematism);
    SuprematismPlayer player(game);
    SuprematismManager& gallery = SuprematismPlayer::Manager();
    for (int seed = 0; seed < 8; ++seed) {
      for (const int level : {0, 5, 11, 15, 20}) {
        gallery.SetGameSeed(seed);
        gallery.GoToLevel(level);
        player.WaitForPainting();
        ASSERT_GE(std::ssize(SuprematismPlayer::Shapes()), gallery.Details().NrOfShapes);
        ExpectEveryShapeInViewAndReach(game);
      }
    }
    gallery.GoToLevel(15);
    player.WaitForPainting();
    for (int group = 0; group < 3; ++group) {
      for (int tile = 0; tile < 3; ++tile) {
        game.Tap(SuprematismPlayer::ShapeOf(group, tile));
        game.RunFor(row.turnSeconds);
      }
    }
    game.RunFor(2);
    EXPECT_EQ(gallery.CurrentLevelIndex(), 16);
    EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  }
}

bool IsANumber(Vec3 place) { return std::isfinite(place.x) && std::isfinite(place.y); }

// Where every corner of the generator's shapes stands in the world.
std::vector<Vec3> CornersOf(const MemoryOstrelinBaseLevelGenerator& generator) {
  std::vector<Vec3> corners;
  for (const auto& shape : generator.Shapes()) {
    for (const MeshRenderer* renderer : shape->GetAllInChildren<MeshRenderer>()) {
      for (const Vec3& corner : renderer->GetMesh()->Vertices()) {
        corners.push_back(renderer->Object().ToWorld(corner));
      }
    }
  }
  return corners;
}

// The sub-game's largest level, cut to tiles as small as a number takes: below 1 part a frame is
// one part, and at the most parts each shape is a number.
TEST(SuprematismRanges, TheSubGameBuildsItsPartsAtTheBounds) {
  GameDriver game;
  for (const float least : {0.05f, 0.0f, std::numeric_limits<float>::lowest()}) {
    for (const int tiles : {-2147483647 - 1, 100}) {
      SCOPED_TRACE(fmt::format("{} tiles of at least {}", tiles, least));
      SubGameSettings settings = TryLoadData<SubGameSettings>(SubGameSettings::kFile).value();
      settings.MinTileSize = least;
      settings.Level.NrOfShapes = 100;
      settings.Level.LevelWidth = settings.Level.LevelHeight = 20;
      for (auto& trapezoids : settings.Trapezoids) trapezoids.MinMaxGridTiles = Vec2i(tiles);
      for (auto& polygons : settings.Polygons) polygons.MinMaxGridTiles = Vec2i(tiles);
      const auto generator = CreateLevelGenerator(settings);
      for (int seed = 0; seed < 5; ++seed) {
        Random random(seed);
        generator->Generate(random, settings.Level, nullptr);
        game.RunFrames();
        EXPECT_EQ(std::ssize(generator->Shapes()), 100);
        for (const Vec3& place : CornersOf(*generator)) ASSERT_TRUE(IsANumber(place)) << seed;
      }
    }
  }
}

struct SubGameRow {
  std::vector<slips::Step> path;  // In settings/suprematism_sub_game.json.
  Json value;
  int shapes = 12;              // That each level holds.
  bool nearThePainting = true;  // Or only numbers: sizes of a frame that the painting cannot hold.
};

Json Whole(std::int64_t value) { return Json(value); }

// Read from the file as the game reads it, each level of the sub-game, on a painting of any size,
// has the shapes it asks for, and every corner of them is a number; on the paintings of 1 and 20,
// near the painting: a frame's last corner may stand beyond it.
TEST(SuprematismRanges, TheSubGameBuildsAndDrawsARowAtEachBound) {
  const auto each = [](const char* list, const char* field) {
    return std::vector<slips::Step>{list, std::size_t{0}, field};
  };
  const SubGameRow rows[] = {
      {each("Trapezoids", "MinMaxRectWidth"), Pair(0, 0)},
      {each("Trapezoids", "MinMaxRectWidth"), Pair(1e19, 1e19)},
      {each("Crosses", "MinMaxRectWidth"), Pair(1e19, 1e19)},
      {each("Polygons", "MinMaxRectWidth"), Pair(1e19, 1e19)},
      {each("Polygons", "NrOfCornersToOffset"), Whole(-2147483647 - 1)},
      {each("Polygons", "NrOfCornersToOffset"), Whole(2147483647)},
      {each("Crosses", "NrOfCornersToOffset"), Whole(9)},
      {each("Circles", "CircleSegments"), Whole(-2147483647 - 1)},
      {each("Circles", "CircleSegments"), Whole(1024)},
      {each("Trapezoids", "MinMaxRectHeight"), Pair(1e19, 1e19), 12, false},
      {each("Crosses", "MinMaxRectHeight"), Pair(1e19, 1e19), 12, false},
      {each("Polygons", "MinMaxRectHeight"), Pair(1e19, 1e19), 12, false},
      {each("Crosses", "CornerOffset"), Pair(-1.7e38, 1.7e38), 12, false},
      {each("Polygons", "CornerOffset"), Pair(-1.7e38, 1.7e38), 12, false},
      {each("Crosses", "CrossThickness"), Json(3.4e38), 12, false},
      {each("Crosses", "CrossThickness"), Json(-3.4e38), 12, false},
      {each("Circles", "CircleRadiusMinMax"), Pair(-1.7e38, 1.7e38), 12, false},
      // Totals of the most that a pick can draw from.
      {each("Trapezoids", "WeightedUseCount"), Whole(2147483647 - 2 - 3 - 1)},
      {{std::string("NonUniformColorModes"), std::size_t{0}, std::string("WeightedShapeColors"),
        std::string("WeightedColors"), std::size_t{0}, std::string("Weight")},
       Whole(2147483647 - 3 - 2 - 2 - 1)},
      {{std::string("Level"), std::string("NrOfShapes")}, Whole(-2147483647 - 1), 0},
      {{std::string("MinTileSize")}, Json(3.4e38)},
      {{std::string("MinTileSize")}, Json(0.0)},
      {{std::string("MinTileSize")}, Json(-3.4e38)},
  };
  const Json shipped = Json::Parse(*ReadDataText(SubGameSettings::kFile));
  GameDriver game;
  for (const SubGameRow& row : rows) {
    SCOPED_TRACE(std::get<std::string>(row.path.back()) + " " + row.value.Dump());
    Json text = slips::Replaced(shipped, row.path, row.value);
    if (row.path.size() == 1 && !shipped.Find(std::get<std::string>(row.path[0]))) {
      Json::Object members = *shipped.If<Json::Object>();  // A field that the file leaves out.
      members.push_back({std::get<std::string>(row.path[0]), row.value});
      text = Json(std::move(members));
    }
    const DataFileStandIn standIn(SubGameSettings::kFile, text.Dump());
    SubGameSettings settings = LoadData<SubGameSettings>(SubGameSettings::kFile);
    EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
    for (const float size : {-3.4e38f, -1.0f, 0.0f, 1.0f, 20.0f, 1e20f, 3.4e38f}) {
      settings.Level.LevelWidth = settings.Level.LevelHeight = size;
      const auto generator = CreateLevelGenerator(settings);
      const bool judgedNear = row.nearThePainting && (size == 1 || size == 20);
      for (int seed = 0; seed < 20; ++seed) {
        Random random(seed);
        generator->Generate(random, settings.Level, nullptr);
        game.RunFrames();
        ASSERT_EQ(std::ssize(generator->Shapes()), row.shapes) << size << " " << seed;
        for (const Vec3& place : CornersOf(*generator)) {
          ASSERT_TRUE(IsANumber(place)) << size << " " << seed;
          if (judgedNear)
            EXPECT_LE(std::max(std::abs(place.x), std::abs(place.y)), 1.5f * size + 1);
        }
      }
    }
  }
}

// Just beyond a bound of the sizes, a shape of the sub-game has corners that are not numbers.
TEST(SuprematismRanges, TheSubGameDrawsWhatIsNoNumberJustBeyondItsSizes) {
  struct Beyond {
    std::function<void(SubGameSettings&)> spoil;
    float paintingSize = 1;
  };
  const auto frames = [](auto side) {
    return [side](SubGameSettings& bad) {
      for (auto& generator : bad.Trapezoids) side(generator);
      for (auto& generator : bad.Crosses) side(generator);
      for (auto& generator : bad.Polygons) side(generator);
    };
  };
  const Beyond rows[] = {
      {frames([](auto& frame) { frame.MinMaxRectWidth = Vec2(2e19f); }), 0},
      {frames([](auto& frame) { frame.MinMaxRectHeight = Vec2(2e19f); })},
      {[](auto& bad) { bad.Polygons.at(0).CornerOffset = Vec2(-3e38f, 3e38f); }, -3.4e38f},
      {[](auto& bad) { bad.Circles.at(0).CircleRadiusMinMax = Vec2(-3e38f, 3e38f); }, -3.4e38f},
  };
  GameDriver game;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SubGameSettings settings = TryLoadData<SubGameSettings>(SubGameSettings::kFile).value();
    rows[i].spoil(settings);
    settings.Level.LevelWidth = settings.Level.LevelHeight = rows[i].paintingSize;
    const auto generator = CreateLevelGenerator(settings);
    bool notANumber = false;
    for (int seed = 0; seed < 20 && !notANumber; ++seed) {
      Random random(seed);
      generator->Generate(random, settings.Level, nullptr);
      game.RunFrames();
      notANumber = !std::ranges::all_of(CornersOf(*generator), IsANumber);
    }
    EXPECT_TRUE(notANumber) << "row " << i;
  }
}

}  // namespace
}  // namespace vlmr::ORMSK
