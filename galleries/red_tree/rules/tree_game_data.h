// The level table: what each auction asks for, and how its trees grow.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/data_file.h"
#include "engine/storage/record.h"
#include "engine/storage/within.h"
#include "galleries/red_tree/rules/tree.h"

namespace vlmr::RedTree {

// The wall of an auction hangs its kept pictures a handful a frame as the gallery is entered: with
// more than 5, the way into a full wall takes over its budget of docs/performance.md.
inline constexpr int kMostPaintingsInAuction = 5;

// The level file spells its vectors as objects, in world units.
struct LevelVector {
  float x = 0, y = 0, z = 0;
  VLMR_FIELDS(x, y, z)
};

struct TreeAuctionDetails {
  static constexpr bool kKeepsItsPlace = true;  // An auction's index is kept in saves.
  // They grow one after another while the player waits to sign; the level file asks for 3 or 4.
  Within<int, "0..10"> NrOfTrunkOffsprings = 4;
  float OffspringVisibleBranchesPercentage = 1;  // Without effect.
  // The crown's leaves lie in this ellipse; the depth of its middle only turns the growth towards
  // it. Any numbers: leaves beyond the canvas pull the wood off it, where it is cut off, and a root
  // that no leaf is near enough to pull climbs into a twig.
  LevelVector LeafOrigin{0, 1.5f, 0};
  LevelVector LeafRadius{8, 5.5f};  // Its depth is without effect.
  Within<int, "1..5"> PaintingCount = 3;
  static_assert(decltype(PaintingCount)::kMost == kMostPaintingsInAuction,
                "A saved auction is read with the same bound");
  std::string Category = "Shapes";
  LevelVector TrunkThicknessMinMax{1.5f, 4};  // Without effect.
  VLMR_FIELDS(NrOfTrunkOffsprings, OffspringVisibleBranchesPercentage, LeafOrigin, LeafRadius,
              PaintingCount, Category, TrunkThicknessMinMax)
  Crown GetCrown() const {
    return {NrOfTrunkOffsprings,
            {LeafOrigin.x, LeafOrigin.y, LeafOrigin.z},
            {LeafRadius.x, LeafRadius.y}};
  }
};

struct TreeGameData {
  std::vector<bool> overwriteGeneration;  // Without effect.
  std::vector<TreeAuctionDetails> levelData;
  VLMR_FIELDS(overwriteGeneration, levelData)
  PlacesAsWritten placesAsWritten;  // For the check of the categories, once the words are read.

  void Validate() const { Require(!levelData.empty(), "levelData", "at least one entry"); }
  int Count() const { return static_cast<int>(levelData.size()); }
  // The last entry serves every later auction too.
  const TreeAuctionDetails& Entry(int index) const {
    return levelData.at(Clamp(index, 0, Count() - 1));
  }
};

}  // namespace vlmr::RedTree
