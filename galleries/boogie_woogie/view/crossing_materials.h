// One shared material for each kind of crossing, hatched in colour-blind mode.
#pragma once

#include <map>

#include "engine/base/handle.h"
#include "engine/render/material.h"
#include "galleries/boogie_woogie/rules/bw_color_palette.h"

namespace vlmr::ZeduzeDuraru {

class CrossingMaterials final : public Trackable {
 public:
  // The first request for a state fixes its colour until Clear.
  const MaterialPtr& GetCrossingMaterial(TileState crossingState,
                                         const BWColorPalette& colorPalette);
  // For one cube, and hatched as the mode is now.
  MaterialPtr MakeHeadMaterial(const BWColorPalette& colorPalette) const;
  void Clear() { _crossingMaterials.clear(); }
  void OnColorBlindModeChanged();

  static void SetColorBlindShaderVars(TileState tilestate, Material& newMaterial);

  MaterialPtr DefaultCrossingMaterial = Material::Create("crossing_hatch");

 private:
  std::map<TileState, MaterialPtr> _crossingMaterials;
};

}  // namespace vlmr::ZeduzeDuraru
