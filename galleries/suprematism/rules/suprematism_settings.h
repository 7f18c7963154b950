// What can be tuned in the memory game.
#pragma once

#include "engine/animation/curve.h"
#include "engine/storage/within.h"
#include "galleries/suprematism/rules/group_layout.h"

namespace vlmr::ORMSK {

// A generator of the painting, which alone must give a shape to each group of every level. Each
// field's default is what the gallery ships, so that a field that falls back to it still passes
// the check beside what the file gives.
struct PaintingGenerator : Suprematism::TrapezoidSettings {
  PaintingGenerator();
  // Refuses what could leave a level short of shapes.
  void Validate() const;
};

struct SuprematismSettings {
  static constexpr auto kFile = "settings/suprematism.json";

  // Of the backs; the defaults are those the gallery ships.
  std::vector<Color> Colors{Color::Hex(0x1F4E9E), Color::Hex(0xD7352B), Color::Hex(0x987CC8),
                            Color::Hex(0xE98810), Color::Hex(0x7CC8A4), Color::Hex(0xF8D838)};
  Color FrontColor = palette::kInk;
  Color NoGroupColor = palette::kGrey;  // The back of a shape that is left over.
  Color ToManyClicksColor = palette::kRed;
  // Seconds; at 0 or below a turn is at once, and a long one is only slow.
  float ShapeRotationDuration = 0.4f;
  Curve ShapeRotationCurve;
  // Each adds a whole level's worth of shapes to every painting.
  std::vector<PaintingGenerator> Generators{PaintingGenerator()};
  VLMR_FIELDS(Colors, FrontColor, NoGroupColor, ToManyClicksColor, ShapeRotationDuration,
              ShapeRotationCurve, Generators)
  // Refuses what could leave a level short of colours or shapes.
  void Validate() const;
};

}  // namespace vlmr::ORMSK
