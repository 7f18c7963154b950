// What can be tuned in the memory game.
#pragma once

#include "engine/animation/curve.h"
#include "engine/storage/within.h"
#include "galleries/suprematism/rules/group_layout.h"

namespace vlmr::ORMSK {

struct SuprematismSettings {
  static constexpr auto kFile = "settings/suprematism.json";

  std::vector<Color> Colors{kBlack};  // Of the backs.
  Color FrontColor = palette::kInk;
  Color NoGroupColor = palette::kGrey;  // The back of a shape that is left over.
  Color ToManyClicksColor = palette::kRed;
  Within<float, "0.01..10"> ShapeRotationDuration = 0.4f;  // Seconds.
  Curve ShapeRotationCurve;
  // Each adds a whole level's worth of shapes to every painting.
  std::vector<Suprematism::TrapezoidSettings> Generators;
  VLMR_FIELDS(Colors, FrontColor, NoGroupColor, ToManyClicksColor, ShapeRotationDuration,
              ShapeRotationCurve, Generators)
  // Refuses what could leave a level short of colours or shapes.
  void Validate() const;
};

}  // namespace vlmr::ORMSK
