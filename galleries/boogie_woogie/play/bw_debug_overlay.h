// Labels for developers over the painting.
#pragma once

#include "galleries/boogie_woogie/play/zeduze_duraru_manager.h"

namespace vlmr::ZeduzeDuraru {

// Shows what BWDebugSettings asks for.
class BWDebugOverlay final : public Component {
 public:
  explicit BWDebugOverlay(ZeduzeDuraruManager& manager) : _manager(manager) {}

  void LateUpdate() override;

 private:
  void LabelCells() const;
  Vec2 OnScreen(Vec2i cell) const;

  Handle<ZeduzeDuraruManager> _manager;
};

enum class CrossingBrushes { CCS, CS, Tunnel, Bounce, Victory };
VLMR_ENUM_NAMES(CrossingBrushes, CCS, CS, Tunnel, Bounce, Victory)

// The status lines for someone who places a level's crossings by hand.
class CrossingLevelDataInGameEditor final : public Component {
 public:
  explicit CrossingLevelDataInGameEditor(ZeduzeDuraruManager& manager) : _manager(manager) {}

  static TileState BrushToBWTileState(CrossingBrushes crossingBrushes);

  void LateUpdate() override;

  bool CrossingEditModeActive = false;
  CrossingBrushes activeBrush = CrossingBrushes::CCS;
  Vec2i debugCell;

 private:
  Handle<ZeduzeDuraruManager> _manager;
};

}  // namespace vlmr::ZeduzeDuraru
