// Which part of a painting is drawn in front of which: the frame, the lines, the fill, the planes
// and the canvas, at the depths that composition_lines.json gives them.
#include <gmock/gmock.h>

#include <map>

#include "engine/render/camera.h"
#include "engine/storage/data_file.h"
#include "galleries/shared/wall_info.h"
#include "shell/save/global_game_settings.h"
#include "tests/galleries/composition/composition_player.h"
#include "tests/support/data_change.h"
#include "tests/support/pixels.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

using Lines = CompRGBVisualSetupData;
constexpr float kGap = Lines::kLeastDepthGap;
// A lozenge with a red plane, made as wide as a painting may be, so that the ends of its lines,
// which meet the lozenge's edges, lie under the frame around its canvas of 5.
constexpr int kLevel = 28;
const DataChange kWider{"levels/composition.json",
                        R"("IsDiamond": true,
   "NrOfMoves": 3, "Moves": ["Down", "Right", "Red"])",
                        R"("IsDiamond": true, "WorldWidth": 5.2, "WorldHeight": 5.2,
   "NrOfMoves": 3, "Moves": ["Down", "Right", "Red"])"};

struct Depths {
  float plane, filler, line;
};

bool IsInk(Pixel pixel) { return std::max({pixel.r, pixel.g, pixel.b}) < 60; }

struct Seen {
  int hiddenLines = 0;
  int hiddenPlanes = 0;
  int inkOnTheFrame = 0;  // Pixels.
};

Seen Look(const MuseumDriver& game, const CompRGBPaintingView& view) {
  const Bitmap picture = game.Screenshot();
  const auto at = [&](Vec2 point) {
    return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
  };
  Seen seen;
  for (const Handle<SceneObject>& line : view.Lines()) {
    seen.hiddenLines += !IsInk(at(game.ScreenRect(*line).Center()));
  }
  // The lozenge's corners are 2.5 from its middle, and the frame's strips lie around it. A white
  // plane is of the canvas's colour: each other colour, in a good part of the lozenge.
  const Camera& camera = *Camera::Main();
  const Vec3 middle = view.Object().Position();
  const Vec2 centre{camera.WorldToScreen(middle)};
  const float unit = Distance(Vec2(camera.WorldToScreen(middle + Vec3(1, 0, 0))), centre);
  const CompRGBPaintingModel& model = view.Controller()->PaintingModel();
  std::map<int, int> painted;  // Pixels of each colour, by its index.
  for (const CompRGBPlane& plane : model.planes) painted[plane.materialIndex] = 0;
  painted.erase(0);
  const auto& colors = CompRGBVisualSettings::Instance().GameColors;
  const Vec2i size = picture.Size();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 offset = (Vec2(x, y) - centre) / unit;
      const float reach = std::abs(offset.x) + std::abs(offset.y);
      const Pixel pixel = picture.At(x, y);
      seen.inkOnTheFrame += reach > 2.52f && reach < 2.6f && IsInk(pixel);
      for (auto& [index, pixels] : painted) {
        pixels += reach < 2.5f && testing::Matches(Shows(colors.at(index).Value, 12))(pixel);
      }
    }
  }
  for (const auto& [index, pixels] : painted) seen.hiddenPlanes += pixels < 500;
  return seen;
}

// The solved painting, and again once its planes have been drawn anew, as for colour-blind mode.
std::vector<Seen> PlayAndLook(MuseumDriver& game) {
  const DataFileStandIn rows = kWider.StandIn();
  game.Use(PointerDevice::Touch);
  game.Enter(GalleryType::TheStyle);
  CompositionPlayer player(game);
  ZandrelManager& manager = CompositionPlayer::Manager();
  manager.GoToLevel(kLevel);
  player.ReachLevel();
  player.Solve();
  game.RunFor(0.5);
  EXPECT_EQ(manager.CurrentPhase(), CompositionPlayer::Phase::Solved);
  const CompRGBPaintingView& view = *manager.paintings.player;
  std::vector<Seen> seen{Look(game, view)};
  GlobalGameSettings::Instance().ColorBlindModeEnabled.SetValue(true);
  GlobalGameSettings::Instance().ColorBlindModeEnabled.SetValue(false);
  game.RunFor(0.1);
  seen.push_back(Look(game, view));
  return seen;
}

std::string Text(Depths depths) {
  return fmt::format(R"({{"PlaneZPos": {}, "FillerPlaneZPos": {}, "LinePosZ": {}}})", depths.plane,
                     depths.filler, depths.line);
}

// At either end of the order: the lines as near as the frame allows, and the planes as far as
// the canvas; the lines show over every plane, the planes over the canvas, the frame over the
// ends of the lines, and still once the planes have been redrawn.
TEST(CompositionPaintingDepth, EachPartShowsAtTheEndsOfTheOrder) {
  const Depths bounds[] = {
      {Lines::kFrameZ + 2 * kGap, Lines::kFrameZ + kGap, Lines::kFrameZ + kGap},
      {Lines::kCanvasZ, Lines::kCanvasZ - kGap, Lines::kCanvasZ - kGap},
  };
  for (const Depths& depths : bounds) {
    SCOPED_TRACE(Text(depths));
    const DataFileStandIn standIn{"settings/composition_lines.json", Text(depths)};
    MuseumDriver game({.frameTime = 1.0f / 30});
    const std::vector<Seen> seen = PlayAndLook(game);
    EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Lines::Instance().LinePosZ, depths.line);
    for (const Seen& each : seen) {
      EXPECT_EQ(each.hiddenLines, 0);
      EXPECT_EQ(each.hiddenPlanes, 0);
      EXPECT_EQ(each.inkOnTheFrame, 0);
    }
  }
}

// Just beyond, each of which the file is refused.
TEST(CompositionPaintingDepth, BeyondTheOrderAPartIsHidden) {
  struct Case {
    Depths depths;
    // Once the planes have been redrawn.
    bool hidesLines = false, hidesPlanes = false, inkOnTheFrame = false;
  };
  const Case cases[] = {
      // Planes made after the lines at their depth cover them.
      {.depths = {-0.02f, -0.02f, -0.02f}, .hidesLines = true},
      // The canvas covers the red plane.
      {.depths = {Lines::kCanvasZ + kGap, -0.04f, -0.06f}, .hidesPlanes = true},
      // Made after the frame at its depth, the lines' ends stick out over it.
      {.depths = {-0.02f, -0.04f, Lines::kFrameZ}, .inkOnTheFrame = true},
  };
  for (const Case& expected : cases) {
    const Depths depths = expected.depths;
    SCOPED_TRACE(Text(depths));
    MuseumDriver game({.frameTime = 1.0f / 30});
    // Past the check of the file.
    Lines& setup = Lines::Instance();
    std::tie(setup.PlaneZPos, setup.FillerPlaneZPos, setup.LinePosZ) =
        std::tuple(depths.plane, depths.filler, depths.line);
    const Seen seen = PlayAndLook(game).back();
    EXPECT_EQ(seen.hiddenLines > 0, expected.hidesLines) << seen.hiddenLines;
    EXPECT_EQ(seen.hiddenPlanes > 0, expected.hidesPlanes) << seen.hiddenPlanes;
    EXPECT_EQ(seen.inkOnTheFrame > 0, expected.inkOnTheFrame) << seen.inkOnTheFrame;

    const Lines defaults;
    const DataFileStandIn standIn{"settings/composition_lines.json", Text(depths)};
    const Lines read = LoadData<Lines>(Lines::kFile);
    EXPECT_EQ(std::tuple(read.PlaneZPos, read.FillerPlaneZPos, read.LinePosZ),
              std::tuple(defaults.PlaneZPos, defaults.FillerPlaneZPos, defaults.LinePosZ));
    EXPECT_THAT(game.Log().TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("LinePosZ: expected depths from")));
  }
}

// Dark pixels within the wall's texts, which the wall is drawn around.
int InkOfTheWallTexts(const MuseumDriver& game) {
  const Bitmap picture = game.Screenshot();
  int ink = 0;
  for (const WallInfo* label :
       game.Find<GalleryMenuUI>().GetPaintingContainer().GetAllInChildren<WallInfo>()) {
    const Rect area = game.ScreenRect(label->Object());
    for (int y = std::max(0, int(area.y)); y < std::min(picture.Size().y, int(area.Max().y)); ++y) {
      for (int x = std::max(0, int(area.x)); x < std::min(picture.Size().x, int(area.Max().x)); ++x)
        ink += IsInk(picture.At(x, y));
    }
  }
  return ink;
}

// The wall is drawn in the order it is built: its texts show alike at any depth.
TEST(CompositionPaintingDepth, TheWallsTextsShowAtAnyDepth) {
  std::vector<int> inks;
  for (const char* depth : {"-0.1", "-1e30", "1e30"}) {
    SCOPED_TRACE(depth);
    const DataFileStandIn standIn =
        DataChange::Number("settings/composition_visuals.json", "WallInfoZPos", "-0.1", depth)
            .StandIn();
    MuseumDriver game({.frameTime = 1.0f / 30});
    game.Use(PointerDevice::Touch);
    game.Enter(GalleryType::TheStyle);
    game.OpenWall();
    game.RunFor(3);
    EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
    inks.push_back(InkOfTheWallTexts(game));
  }
  EXPECT_GT(inks[0], 1000);
  EXPECT_THAT(inks, testing::Each(inks[0]));
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
