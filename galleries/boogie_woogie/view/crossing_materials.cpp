/*
 * Hands out one material for each crossing state and sets its hatching for colour-blind mode.
 * Materials are copied from the default on first request and kept in a map, so a change of mode
 * can restyle them in place for whoever holds them.
 */
#include "galleries/boogie_woogie/view/crossing_materials.h"

#include "engine/base/log.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::ZeduzeDuraru {

using enum TileState;

const MaterialPtr& CrossingMaterials::GetCrossingMaterial(TileState crossingState,
                                                          const BWColorPalette& colorPalette) {
  // The lookup inserts an empty entry for a new state, which is filled at once, so the map never
  // keeps a null material for OnColorBlindModeChanged to trip over.
  MaterialPtr& material = _crossingMaterials[crossingState];
  if (!material) {
    material = DefaultCrossingMaterial->Copy();
    material->SetColor(colorPalette.ColorOf(crossingState));
  }
  SetColorBlindShaderVars(crossingState, *material);
  return material;
}

MaterialPtr CrossingMaterials::MakeHeadMaterial(const BWColorPalette& colorPalette) const {
  MaterialPtr material = DefaultCrossingMaterial->Copy();
  material->SetColor(colorPalette.PlayerColor);
  // This copy stays out of the map, so a later change of mode does not reach it.
  SetColorBlindShaderVars(FilledTarget, *material);
  return material;
}

void CrossingMaterials::OnColorBlindModeChanged() {
  for (const auto& [state, material] : _crossingMaterials)
    SetColorBlindShaderVars(state, *material);
}

void CrossingMaterials::SetColorBlindShaderVars(TileState tilestate, Material& newMaterial) {
  const auto hatch = [&](bool on, bool mirrored, std::optional<float> angle = {}) {
    newMaterial.SetFloat("_EnableHatch", on ? 1 : 0);
    newMaterial.SetFloat("_EnableMirrorHatch", mirrored ? 1 : 0);
    // Without an angle, the material keeps the one it has.
    if (angle) newMaterial.SetFloat("_Angle", *angle);
  };
  if (!GlobalGameSettings::Instance().ColorBlindModeEnabled.Value()) return hatch(false, false);
  if (IsState(tilestate, CounterClockWiseBlock)) return hatch(true, false, 1);
  if (IsState(tilestate, BounceBlock | BoogieTarget | FilledTarget)) return hatch(true, true, 1);
  // The opposite angle to the other turn, so that the two can be told apart without their colours.
  if (IsState(tilestate, ClockWiseBlock)) return hatch(true, false, -1);
  // A tail's colours only ever tint a tunnel.
  if (IsState(tilestate, Tunnel | Victory | kBuildings | SeeThrough)) return;
  // A state with no pattern of its own is logged, and still gets a plain hatch.
  LogError("[ZeduzeDuraruManager::SetColorBlindShaderVars] Add support for {}",
           StateName(tilestate));
  hatch(true, false);
}

}  // namespace vlmr::ZeduzeDuraru
