// What is drawn around a level's cells to make them readable: the line along the streets that can
// be reached, the lanes running on beyond the border, and the signs at the exit.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "galleries/city_grid/rules/level_grid.h"

namespace vlmr::DarIrovUved {

// Draws in the level's own space.
class LevelRenderer : public Renderer {
 public:
  explicit LevelRenderer(std::shared_ptr<const NYCLevelGrid> grid) : _grid(std::move(grid)) {}

  Bounds LocalBounds() const override;

 protected:
  std::shared_ptr<const NYCLevelGrid> _grid;
};

class StreetOutline final : public LevelRenderer {
 public:
  using LevelRenderer::LevelRenderer;

  // Follows the walls as they are now, except the exit lane's gate.
  void Trace(float lineWidth);
  void Draw(DrawList& list) override;

 private:
  std::vector<Rect> _runs;  // Each has either no width or no height.
  float _lineWidth = 0;
};

class LaneBleed final : public LevelRenderer {
 public:
  using LevelRenderer::LevelRenderer;

  void Draw(DrawList& list) override;

  // Off where a neighbouring level is shown.
  bool left = true, right = true;

 private:
  void Extend(DrawList& list, Vec2i cell, Side side) const;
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
