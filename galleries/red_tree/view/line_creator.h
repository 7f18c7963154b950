// Holds the stroke that is being drawn, and shows it as a line. Points are in the world.
#pragma once

#include <optional>

#include "core/singletons/scene_singleton.h"
#include "engine/render/line_renderer.h"
#include "galleries/red_tree/rules/stroke.h"

namespace vlmr::RedTree {

class LineCreator final : public SceneSingleton<LineCreator> {
 public:
  // Starts a line there, or takes up the one that was never finished.
  void StartLineDragging(Vec2 pointer);
  // Without a line it does nothing. The pointer's move goes to the parameter "DrawingSpeed".
  void ContinueLineDragging(Vec2 pointer);
  const std::optional<Stroke>& ActiveLine() const { return _activeLine; }

  // Both end the stroke. The first lets its line fade while the trunk grows over it.
  void LetGo();
  void Reset();

 private:
  void ShowNewPoints();

  std::optional<Stroke> _activeLine;
  Handle<LineRenderer> _lineRenderer;
};

}  // namespace vlmr::RedTree
