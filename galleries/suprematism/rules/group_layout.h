// Where the shapes of a group go, for each of the four kinds of group. A painting is rebuilt from
// its seed, so the number and order of the draws may never change. A pair is a minimum and a
// maximum; turns are in degrees.
#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/storage/record.h"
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
  int WeightedUseCount = 1;  // Its chance when one of several generators is picked.
};

struct TrapezoidSettings : GeneratorSettings {
  Vec2 MinMaxRectWidth, MinMaxRectHeight;
  Vec2i MinMaxGridTiles;
  Vec2 TrapezoidFactor;           // The narrow side's share of the wide one.
  Vec2 WidthFactor{0.9f, 0.99f};  // A shape's share of its part.
  Vec2 HeightFactor{0.9f, 0.99f};
  Vec2 LocalRotationOffset{0, 10};
  bool DebugDrawPartitioning = false;
  VLMR_FIELDS(Name, WeightedUseCount, MinMaxRectWidth, MinMaxRectHeight, MinMaxGridTiles,
              TrapezoidFactor, WidthFactor, HeightFactor, LocalRotationOffset,
              DebugDrawPartitioning)
};

// For quadrilaterals of which some corners are pushed inwards.
struct PolygonSettings : GeneratorSettings {
  Vec2 MinMaxRectWidth, MinMaxRectHeight;
  Vec2 CornerOffset;
  int NrOfCornersToOffset = 0;
  Vec2 LocalRotationOffset;
};

struct CrossSettings : PolygonSettings {
  float CrossThickness = 0.1f;
  VLMR_FIELDS(Name, WeightedUseCount, MinMaxRectWidth, MinMaxRectHeight, CornerOffset,
              NrOfCornersToOffset, LocalRotationOffset, CrossThickness)
};

struct FourPointSettings : PolygonSettings {
  Vec2i MinMaxGridTiles;
  VLMR_FIELDS(Name, WeightedUseCount, MinMaxRectWidth, MinMaxRectHeight, CornerOffset,
              NrOfCornersToOffset, LocalRotationOffset, MinMaxGridTiles)
};

struct CircleSettings : GeneratorSettings {
  int CircleSegments = 0;
  Vec2 CircleRadiusMinMax;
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
