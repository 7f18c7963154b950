/*
 * Turns a pointer drag into a Stroke and mirrors its points in a LineRenderer. StartLineDragging
 * makes both, ContinueLineDragging extends the stroke and copies the new points, and LetGo or
 * Reset gives the stroke up. While _activeLine has a value, _lineRenderer refers to the line that
 * shows it.
 */
#include "galleries/red_tree/view/line_creator.h"

#include "core/helpers/hv_transform_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/audio/sound.h"
#include "galleries/red_tree/view/painting_canvas.h"
#include "galleries/red_tree/view/red_tree_settings.h"

namespace vlmr::RedTree {
namespace {

constexpr float kBrushWidth = 0.6f;
constexpr float kFadeSeconds = 1.3f;

}  // namespace

void LineCreator::StartLineDragging(Vec2 pointer) {
  if (_activeLine) return _activeLine->PutDown(pointer);
  const RedTreeSettings& settings = RedTreeSettings::Instance();
  _activeLine.emplace(pointer, Time().RealSinceStart(), settings.Flow);
  _lineRenderer = Object().AddChild("Line").Add<LineRenderer>(
      kBrushWidth * settings.DrawingLineWidthMultiplier, palette::kRed);
  _lineRenderer->worldSpace = true;
  _lineRenderer->cap = LineCap::Round;
  _lineRenderer->SetSortingOrder(kStroke);
  ShowNewPoints();
}

void LineCreator::ContinueLineDragging(Vec2 pointer) {
  if (!_activeLine) return;
  SetGlobalParameter("DrawingSpeed", _activeLine->UpdateLine(pointer, Time().RealSinceStart()));
  ShowNewPoints();
}

void LineCreator::LetGo() {
  // Emptying the stroke as it is tested makes a second call do nothing and lets a new stroke begin
  // during the fade. The tween holds the line itself, since _lineRenderer may refer to the next
  // one by then.
  if (!std::exchange(_activeLine, std::nullopt)) return;
  LineRenderer& line = *_lineRenderer;
  TweenProperty(
      line, [&line] { return line.width; }, [&line](float width) { line.width = width; }, 0,
      kFadeSeconds)
      .SetEase(Ease::InQuad)
      .OnComplete([&line] { line.Object().Destroy(); });
}

void LineCreator::Reset() {
  _activeLine.reset();
  // Takes away the lines that are still fading, too, as they are children of this object.
  HVTransformExtensions::DestroyAllChildren(Object());
}

// Only appends: with 5 points shown and 8 in the stroke, the last 3 are copied. A point already
// shown is not updated.
void LineCreator::ShowNewPoints() {
  const std::vector<Vec2>& points = _activeLine->Points();
  std::vector<Vec3>& shown = _lineRenderer->points;
  while (shown.size() < points.size()) shown.emplace_back(points[shown.size()], 0);
}

}  // namespace vlmr::RedTree
