/*
 * Replays DealGroups draw by draw on a twin generator, so that both the dealt result and the order
 * of its random draws are fixed.
 */
#include "galleries/suprematism/rules/memory_rules.h"

#include <gtest/gtest.h>

namespace vlmr::ORMSK {
namespace {

TEST(MemoryRules, AGroupOfOneColourDrawsItOnceAndAMixedOneBeforeEachShape) {
  for (int seed = 0; seed < 10; ++seed) {
    SuprDetails details = FillDetailsForLevel(3);
    ShapeRecord records[4];
    const std::vector<ShapeRecord*> shapes{&records[0], &records[1], &records[2], &records[3]};
    Random random(seed), replay(seed);
    MemoryRules::DealGroups(random, details, shapes, kMaxColors);

    // A drawn value leaves its pool, so no colour or shape can be dealt twice.
    const auto draw = [&replay](std::vector<int>& pool) {
      const auto drawn = pool.begin() + replay.Int(0, static_cast<int>(pool.size()));
      const int value = *drawn;
      pool.erase(drawn);
      return value;
    };
    std::vector<int> colorPool{0, 1, 2, 3, 4, 5}, shapePool{0, 1, 2, 3};
    int color = 0;
    for (int dealt = 0; dealt < 4; ++dealt) {
      const int group = dealt / 2, tile = dealt % 2;
      // Level 3 is dealt as "aa bc": the second shape reuses the first one's colour, while the
      // third and fourth each draw their own, always before the shape. That makes three colour
      // draws and four shape draws.
      if (dealt != 1) color = draw(colorPool);
      const ShapeRecord& shape = records[draw(shapePool)];
      EXPECT_EQ(details.MemoryColors[group][tile], color);
      EXPECT_EQ(shape.MemoryGroupIndex, group);
      EXPECT_EQ(shape.MemoryGroupTileIndex, tile);
    }
    EXPECT_EQ(random, replay);
  }
}

}  // namespace
}  // namespace vlmr::ORMSK
