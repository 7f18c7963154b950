// What is drawn around a level's cells: the lanes running on beyond the border, and the signs at
// the exit.
#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "galleries/city_grid/view/cell_mesh.h"

namespace vlmr::DarIrovUved {

// Two cells and all between them, in the level's own space.
Rect RectAround(const NYCLevelGrid& grid, Vec2i cell, Vec2i otherCell);

// Draws in the level's own space.
class LevelRenderer : public Renderer {
 public:
  explicit LevelRenderer(std::shared_ptr<const NYCLevelGrid> grid) : _grid(std::move(grid)) {}

  Bounds LocalBounds() const override;

 protected:
  std::shared_ptr<const NYCLevelGrid> _grid;
};

class LaneBleed final : public LevelRenderer {
 public:
  // It takes its colours from the cells, which belong to a component of the same object.
  LaneBleed(std::shared_ptr<const NYCLevelGrid> grid, const CellMesh& cells)
      : LevelRenderer(std::move(grid)), _cells(cells) {}

  // A side is closed where a neighbouring level is shown.
  void SetOpenSides(bool left, bool right, bool animated);

  void Update() override;
  void Draw(DrawList& list) override;

  // Of the lines beside the way in and the way out.
  Color lineColor;
  float lineWidth = 0;

 private:
  void Extend(DrawList& list, Vec2i cell, Side side, float alpha) const;

  const CellMesh& _cells;
  Vec2 _open{1, 1}, _alpha{1, 1};  // Of the left side and of the right.
};

// An arrow on the exit, and a padlock on the exit lane for as long as that is locked.
class ExitSigns final : public Component {
 public:
  ExitSigns(SceneObject& arrow, SceneObject& padlock) : _arrow(arrow), _padlock(padlock) {}

  void Place(std::shared_ptr<const NYCLevelGrid> grid);
  void Update() override;

 private:
  std::shared_ptr<const NYCLevelGrid> _grid;
  Handle<SceneObject> _arrow, _padlock;
  float _shut = 0;  // Follows the lock, from 0 to 1.
};

}  // namespace vlmr::DarIrovUved
