// The contract between a flood-fill strategy and the grid model whose loop runs it. Which
// neighbours are offered, and in what order, is the model's business.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace vlmr {

// Base of the cells that a strategy may look at; it casts to the type of its own grid.
struct IAITile {
  bool operator==(const IAITile&) const = default;
};

class IAIGrid {
 public:
  virtual ~IAIGrid() = default;
  // The cell's flags, whose meaning is the model's.
  virtual int GetState(int x, int y) const = 0;
  virtual const IAITile* GetTile(int x, int y) const = 0;
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
};

using AiFloodTile = Vec2i;

enum class FloodState {
  ValidTile,    // Take the tile, and expand from it later.
  InvalidTile,  // Reject it.
  Done          // Stop the flood at once.
};

class AiFlood {
 public:
  virtual ~AiFlood() = default;
  // Resets the strategy's results, and adds the tiles where the flood begins to an empty list.
  virtual void Init(std::vector<AiFloodTile>& startTiles, const IAIGrid& grid) = 0;
  virtual FloodState CheckTile(AiFloodTile tile, const IAIGrid& grid) = 0;
  // Exactly once, after Done or when no tile is left. Its answer is the flood's.
  virtual bool Finalize(const IAIGrid& grid) = 0;
};

}  // namespace vlmr
