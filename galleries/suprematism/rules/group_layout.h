// Where the shapes of a group go, for each of the four kinds of group. A painting is rebuilt from
// its seed, so the number and order of the draws may never change. A pair is a minimum and a
// maximum; turns are in degrees, and sizes world units: a painting is 5 across, and what stands
// beyond it is cut off.
#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/storage/within.h"
#include "galleries/suprematism/rules/rect_oriented.h"

namespace vlmr::Suprematism {

// What is asked of a generator.
struct ShapeGroupExternalData {
  int NrOfShapesToGenerate = 0;
  float MinTileSize = 0.5f;
  float PaintingWidth = 5;
  float PaintingHeight = 5;
  Clipping clipping = Clipping::ToPainting;
};

struct GeneratorSettings {
  std::string Name;
  // Its chance when one of several generators is picked; the total is judged whole.
  Within<int, "0..2147483647"> WeightedUseCount = 1;
};

// A frame's sides. The first ends on the painting's side edge and the second on its top edge when
// they would cross it; the second may leave by a side edge, which the painting shows fitted to the
// canvas. Below 0 a side runs out of the painting, and its shapes with it. At twice the most, where
// a side meets the painting's edge no longer fits a float, and the frame's corners are not numbers.
using FrameWidth = Within<Vec2, "0..10000000000000000000">;
using FrameHeight = Within<Vec2, "0..10000000000000000000">;

// A pair from which a size is drawn. Beyond these, a shape pushed or drawn by it on a painting of a
// size as extreme is not a number: from [-3e38, 3e38] on one of -3.4e38.
using DrawnSizes = Within<Vec2,
                          "-170000000000000000000000000000000000000.."
                          "170000000000000000000000000000000000000">;

struct TrapezoidSettings : GeneratorSettings {
  FrameWidth MinMaxRectWidth;
  FrameHeight MinMaxRectHeight;
  // Parts, of which the cutting makes fewer when the room runs out; below 1, one part. Beyond the
  // most, the sub-game's largest level cut to its least tile takes 9.7 ms at 1,000 parts.
  Within<Vec2i, "-2147483648..100"> MinMaxGridTiles;
  // The narrow side's share of the wide one. Beyond 1 it overhangs its part and can hide a
  // neighbour from the pointer; below 0 the sides cross.
  Within<Vec2, "0..1"> TrapezoidFactor;
  // A shape's share of its part. Beyond 1 it can hide a neighbour from the pointer; below the
  // least, a shape on the narrowest part is under a pixel across at 1280 x 720, and is sometimes
  // not drawn at all.
  Within<Vec2, "0.009..1"> WidthFactor{0.9f, 0.99f};
  Within<Vec2, "0.0094..1"> HeightFactor{0.9f, 0.99f};
  Vec2 LocalRotationOffset{0, 10};  // Any turn is one of those from -180 to 180.
  bool DebugDrawPartitioning = false;
  VLMR_FIELDS(Name, WeightedUseCount, MinMaxRectWidth, MinMaxRectHeight, MinMaxGridTiles,
              TrapezoidFactor, WidthFactor, HeightFactor, LocalRotationOffset,
              DebugDrawPartitioning)
};

// For quadrilaterals of which some corners are pushed inwards.
struct PolygonSettings : GeneratorSettings {
  FrameWidth MinMaxRectWidth;
  FrameHeight MinMaxRectHeight;
  DrawnSizes CornerOffset;      // Inwards, each way; below 0, outwards.
  int NrOfCornersToOffset = 0;  // Of the four; beyond 4, all, and below 0, none.
  Vec2 LocalRotationOffset;     // Degrees; any turn is one of those from -180 to 180.
};

struct CrossSettings : PolygonSettings {
  float CrossThickness = 0.1f;  // Below 0, the bars are mirrored.
  VLMR_FIELDS(Name, WeightedUseCount, MinMaxRectWidth, MinMaxRectHeight, CornerOffset,
              NrOfCornersToOffset, LocalRotationOffset, CrossThickness)
};

struct FourPointSettings : PolygonSettings {
  Within<Vec2i, "-2147483648..100"> MinMaxGridTiles;  // As the trapezoids' parts.
  VLMR_FIELDS(Name, WeightedUseCount, MinMaxRectWidth, MinMaxRectHeight, CornerOffset,
              NrOfCornersToOffset, LocalRotationOffset, MinMaxGridTiles)
};

struct CircleSettings : GeneratorSettings {
  // Below 3 the circle has no area, and below 0 it is as at 0. Beyond the most, the sub-game's most
  // shapes as circles take longer than generation may.
  Within<int, "-2147483648..1024"> CircleSegments = 0;
  DrawnSizes CircleRadiusMinMax;  // Below 0, as the same radius above.
  VLMR_FIELDS(Name, WeightedUseCount, CircleSegments, CircleRadiusMinMax)
};

struct ShapeLayout {
  MeshPtr mesh;  // Centred on its origin.
  Vec2 position;
  float zAngle = 0;
};

// The parts and the shapes are measured from the frame's first corner, along its sides.
struct GroupLayout {
  RectOriented frame;
  std::vector<Rect> parts;
  std::vector<ShapeLayout> shapes;
};

// These two give one shape to a part, and so fewer than were asked for when the parts run out.
GroupLayout LayOutTrapezoids(Random& random, const TrapezoidSettings& settings,
                             const ShapeGroupExternalData& data);
GroupLayout LayOutPolygons(Random& random, const FourPointSettings& settings,
                           const ShapeGroupExternalData& data);
// The long bar, then the short one.
GroupLayout LayOutCross(Random& random, const CrossSettings& settings,
                        const ShapeGroupExternalData& data);
// Anywhere in the painting.
ShapeLayout LayOutCircle(Random& random, const CircleSettings& settings,
                         const ShapeGroupExternalData& data);

}  // namespace vlmr::Suprematism
