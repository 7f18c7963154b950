#include "galleries/suprematism/rules/suprematism_settings.h"

#include "galleries/suprematism/rules/supr_details.h"

namespace vlmr::ORMSK {
namespace {

float Least(Vec2 range) { return std::min(range.x, range.y); }

}  // namespace

PaintingGenerator::PaintingGenerator() {
  Name = "Trapezoids";
  MinMaxRectWidth = Vec2(4.2f, 5.2f);
  MinMaxRectHeight = Vec2(2.6f, 3.6f);
  MinMaxGridTiles = Vec2i(kMaxShapes, kMaxShapes);
  TrapezoidFactor = Vec2(0.93f, 1);
  WidthFactor = Vec2(0.86f, 0.94f);
  HeightFactor = Vec2(0.27f, 0.82f);
  LocalRotationOffset = Vec2(-0.5f, 0.5f);
}

void PaintingGenerator::Validate() const {
  Require(MinMaxGridTiles.x >= kMaxShapes, "MinMaxGridTiles", "at least 9 grid tiles");
  // Cutting stops only when every part is below twice the least tile size both ways. The area is
  // judged on both sides together; it is told at the side that the file changed, since the
  // defaults of both pass.
  const float largestUncut = 2 * Suprematism::ShapeGroupExternalData().MinTileSize;
  const float area = Least(MinMaxRectWidth) * Least(MinMaxRectHeight);
  const bool widthAsShipped = Vec2(MinMaxRectWidth) == Vec2(PaintingGenerator().MinMaxRectWidth);
  Require(area >= kMaxShapes * largestUncut * largestUncut,
          widthAsShipped ? "MinMaxRectHeight" : "MinMaxRectWidth",
          "rectangles with an area of at least 9");
}

void SuprematismSettings::Validate() const {
  Require(Colors.size() >= kMaxColors, "Colors", "at least six colours");
  Require(!Generators.empty(), "Generators", "at least one generator");
}

}  // namespace vlmr::ORMSK
