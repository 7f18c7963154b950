#include "galleries/suprematism/rules/suprematism_settings.h"

#include "galleries/suprematism/rules/supr_details.h"

namespace vlmr::ORMSK {
namespace {

// Cutting stops only when every part is below twice the least tile size both ways.
bool HasRoomForEveryLevel(const Suprematism::TrapezoidSettings& generator) {
  const float largestUncut = 2 * Suprematism::ShapeGroupExternalData().MinTileSize;
  const auto least = [](Vec2 range) { return std::min(range.x, range.y); };
  const float area = least(generator.MinMaxRectWidth) * least(generator.MinMaxRectHeight);
  return area >= kMaxShapes * largestUncut * largestUncut;
}

}  // namespace

void SuprematismSettings::Validate() const {
  Require(Colors.size() >= kMaxColors, "Colors", "at least six colours");
  Require(!Generators.empty(), "Generators", "at least one generator");
  for (const Suprematism::TrapezoidSettings& generator : Generators) {
    Require(generator.MinMaxGridTiles.x >= kMaxShapes, "Generators", "at least 9 grid tiles");
    Require(HasRoomForEveryLevel(generator), "Generators", "rectangles with an area of at least 9");
  }
}

}  // namespace vlmr::ORMSK
