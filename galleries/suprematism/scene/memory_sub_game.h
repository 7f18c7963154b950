// Assembles the sub-game that paints with all four generators. It has no rules of play, so none of
// the museum's scenes holds it.
//
//   AddMemorySubGame(CreateObject("SubGame"), LoadData<SubGameSettings>(SubGameSettings::kFile));
#pragma once

#include "galleries/suprematism/play/memory_ostrelin_base_level_generator.h"

namespace vlmr::ORMSK {

struct SubGameSettings {
  static constexpr auto kFile = "settings/suprematism_sub_game.json";

  MemoryOstrelinLevelSetupData Level;
  // The least side of a part. Above a frame's size, the frame is one part; at 0 or below, a cut
  // may fall anywhere, and the parts of a frame are as many as its generator asks for.
  float MinTileSize = 0.5f;
  bool SetupAsRigidBody = false;
  // Generators and colour modes are listed in the order of these fields.
  std::vector<Suprematism::TrapezoidSettings> Trapezoids;
  std::vector<Suprematism::CrossSettings> Crosses;
  std::vector<Suprematism::FourPointSettings> Polygons;
  std::vector<Suprematism::CircleSettings> Circles;
  std::vector<Suprematism::ColorModeSettings> UniformColorModes, NonUniformColorModes;
  VLMR_FIELDS(Level, MinTileSize, SetupAsRigidBody, Trapezoids, Crosses, Polygons, Circles,
              UniformColorModes, NonUniformColorModes)
  void Validate() const;
};

std::shared_ptr<MemoryOstrelinBaseLevelGenerator> CreateLevelGenerator(
    const SubGameSettings& settings);

// It paints its first level in its first frame.
SubGameManager& AddMemorySubGame(SceneObject& object, const SubGameSettings& settings);

}  // namespace vlmr::ORMSK
