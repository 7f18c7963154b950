// What is drawn around a level's cells: the lanes running on beyond the border, and the signs at
// the exit.
#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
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

class LaneBleed final : public LevelRenderer {
 public:
  using LevelRenderer::LevelRenderer;

  // A side is closed where a neighbouring level is shown.
  void SetOpenSides(bool left, bool right, bool animated);

  void Update() override;
  void Draw(DrawList& list) override;

 private:
  void Extend(DrawList& list, Vec2i cell, Side side, float alpha) const;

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
