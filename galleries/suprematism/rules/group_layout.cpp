/*
 * Works out where the shapes of a group lie and what meshes they have, without making scene
 * objects. Trapezoids and polygons share one path: a frame is drawn within the painting, divided
 * into a grid, and random parts of it are filled. A cross uses the frame without a grid, and a
 * circle needs neither. Each step draws from the same generator, so reordering draws changes what
 * a seed produces.
 */
#include "galleries/suprematism/rules/group_layout.h"

#include "core/geometry/grid_generators.h"
#include "core/geometry/mesh_helpers.h"
#include "core/helpers/list_extensions.h"

namespace vlmr::Suprematism {
namespace {

RectOriented DrawFrame(Random& random, const auto& settings, const ShapeGroupExternalData& data) {
  return RectOriented::CreateRandomOrientedRectWithinRect(
      random, {0, 0, data.PaintingWidth, data.PaintingHeight}, settings.MinMaxRectWidth,
      settings.MinMaxRectHeight, data.clipping);
}

ShapeLayout DrawTrapezoid(Random& random, const TrapezoidSettings& settings, const Rect& part) {
  const float widthFactor = HVRandom::RangeMinMax(random, settings.WidthFactor);
  const bool narrowBottom = random.Int(0, 2) == 1;
  const float narrowing = HVRandom::RangeMinMax(random, settings.TrapezoidFactor);
  const float heightFactor = HVRandom::RangeMinMax(random, settings.HeightFactor);
  const float turn = HVRandom::RangeMinMax(random, settings.LocalRotationOffset);
  // One factor scales both sides and the narrowing only one of them. For a part 2 wide, a factor
  // of 0.8 and a narrowing of 0.5, a narrow bottom gives 0.8 below and 1.6 above.
  const float bottom = widthFactor * (narrowBottom ? narrowing : 1) * part.width;
  const float top = widthFactor * (narrowBottom ? 1 : narrowing) * part.width;
  return {MeshHelpers::CreateDoubleSidedTrapezoid(bottom, top, heightFactor * part.height),
          part.Center(), turn};
}

ShapeLayout DrawPolygon(Random& random, const PolygonSettings& settings, const Rect& part) {
  MeshPtr mesh = MeshHelpers::Create4PointPolygonWithinRect(random, part, settings.CornerOffset,
                                                            settings.NrOfCornersToOffset);
  const float turn = HVRandom::RangeMinMax(random, settings.LocalRotationOffset);
  return {std::move(mesh), part.Center(), turn};
}

GroupLayout FillRandomParts(Random& random, const auto& settings,
                            const ShapeGroupExternalData& data, auto drawShape) {
  GroupLayout group{.frame = DrawFrame(random, settings, data)};
  // The grid starts at 0, 0 because parts are measured in the frame's own coordinates, not the
  // painting's.
  group.parts = GridGenerators::GenerateZandrelGridInRect(
      random, {0, 0, group.frame.Width(), group.frame.Height()}, data.MinTileSize,
      settings.MinMaxGridTiles);
  // A copy to draw from, so that group.parts still lists the whole grid, including parts that stay
  // empty.
  std::vector<Rect> pool = group.parts;
  // Each part holds at most one shape, so the grid can limit the group: five shapes wanted and
  // three parts give three shapes, and no parts give an empty group.
  while (std::ssize(group.shapes) < data.NrOfShapesToGenerate && !pool.empty()) {
    const Rect part = ListExtensions::GetRandomValueAndRemove(random, pool);
    group.shapes.push_back(drawShape(random, settings, part));
  }
  return group;
}

}  // namespace

GroupLayout LayOutTrapezoids(Random& random, const TrapezoidSettings& settings,
                             const ShapeGroupExternalData& data) {
  return FillRandomParts(random, settings, data, DrawTrapezoid);
}

GroupLayout LayOutPolygons(Random& random, const FourPointSettings& settings,
                           const ShapeGroupExternalData& data) {
  return FillRandomParts(random, settings, data, DrawPolygon);
}

// Does not read NrOfShapesToGenerate: the result is two bars, the long one first, and no grid
// parts.
GroupLayout LayOutCross(Random& random, const CrossSettings& settings,
                        const ShapeGroupExternalData& data) {
  const RectOriented frame = DrawFrame(random, settings, data);
  const Vec2 size(frame.Width(), frame.Height());
  const Rect lying{0, 0, size.x, settings.CrossThickness};
  const Rect standing{0, 0, settings.CrossThickness, size.y};
  // A square frame counts as not wide, so the standing bar is then the long one.
  const bool wide = size.x > size.y;

  // Two separate statements fix the order of the draws; as arguments of one call they could be
  // evaluated in either order.
  ShapeLayout longBar = DrawPolygon(random, settings, wide ? lying : standing);
  ShapeLayout shortBar = DrawPolygon(random, settings, wide ? standing : lying);
  longBar.position = shortBar.position = size / 2.0f;
  const int along = wide ? 0 : 1;
  // The short bar slides along the long one and stays centred across it. In a frame of 4 by 1 its
  // x falls between 0 and 4, while y remains 0.5.
  shortBar.position[along] = random.Float(0, size[along]);
  return {.frame = frame, .shapes = {std::move(longBar), std::move(shortBar)}};
}

ShapeLayout LayOutCircle(Random& random, const CircleSettings& settings,
                         const ShapeGroupExternalData& data) {
  // Only the centre is kept within the painting. The radius is drawn afterwards and not taken into
  // account, so a circle near the edge reaches beyond it.
  const Vec3 position =
      HVRandom::RandomVector3MinMax(random, {}, {data.PaintingWidth, data.PaintingHeight, 0});
  const float radius = HVRandom::RangeMinMax(random, settings.CircleRadiusMinMax);
  return {MeshHelpers::CreateCircle(radius, static_cast<float>(settings.CircleSegments)), position};
}

}  // namespace vlmr::Suprematism
