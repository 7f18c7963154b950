// The rows beside the painting: one for each group, with a tile for each of its shapes. A tile is
// an outline in the shape's colour, which fills while that shape is open.
#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"
#include "galleries/suprematism/rules/supr_details.h"

namespace vlmr {
class Image;
}

namespace vlmr::ORMSK {

// Its object's own image is the light, and that of its first child the outline.
class MemoryTileUI final : public Component {
 public:
  bool IsLit() const { return _lit; }
  void SetLit(bool lit);

 private:
  bool _lit = false;
};

// Its object's children are the rows. They gather in the middle of its rectangle.
class MemoryGroupRows final : public Component {
 public:
  static constexpr Vec2 kSize{256, 304};  // Room for four rows of four.

  void OnCreate() override;

  void Rebuild(const SuprDetails& details, std::span<const Color> colors);
  // A shape of no group has no tile.
  MemoryTileUI* TileOf(const ShapeRecord& shape) const;
  void SetLight(const ShapeRecord& shape, bool lit) const;
  // Frames the row that is being filled; kNoGroup frames none.
  void MarkCurrent(int group) const;
  void MarkFound(int group) const;
  void Shake(int group) const;

 private:
  struct GroupRow {
    Handle<SceneObject> card, check;
    Handle<Image> frame;
    std::vector<Handle<MemoryTileUI>> tiles;
  };

  GroupRow AddRow(std::span<const int> colorIndices, std::span<const Color> colors);
  void FadeOutRows();

  std::vector<GroupRow> _rows;
};

}  // namespace vlmr::ORMSK
