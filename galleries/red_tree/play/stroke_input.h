// Reads one stroke from the pointer: a press on the drawing area starts it, and a release ends it.
#pragma once

#include <optional>

#include "engine/audio/sound.h"
#include "galleries/red_tree/rules/jury.h"
#include "galleries/red_tree/view/line_creator.h"

namespace vlmr::RedTree {

class StrokeInput final : public Component {
 public:
  explicit StrokeInput(LineCreator& lines) : _lines(lines) {}

  // Takes one stroke from now on.
  void Accept() { _handleDrawingInput = true; }
  // Takes none, and drops the one under way.
  void Block();
  // Ends the stroke as a release does.
  void StopDrawing();

  void OnFirstFrame() override;
  void Update() override;

  Signal<> started;
  Signal<> tapped;  // It ended before it had two points.
  Signal<const std::vector<Vec2>&, StrokeMetrics> finished;

 private:
  bool IsMouseButtonDownOnDrawingArea() const;
  void StartDrawing();

  Handle<LineCreator> _lines;
  OwnedSound _paintSFXInst;
  std::optional<Stopwatch> _drawingStopWatch;
  bool _handleDrawingInput = false;
};

}  // namespace vlmr::RedTree
