/*
 * Paints the cells of a model by writing vertex colours into one mesh. Create binds the model and
 * builds the mesh, and has to come before any drawing. The lane and square drawers first collect
 * strokes, which are lists of cells in painting order, and then send each cell through
 * UpdateCellColor, at once or spread over time. A flag remembers whether anything was painted
 * since the last wipe, so that a blank canvas is not faded out.
 */
#include "galleries/boogie_woogie/view/cell_canvas.h"

#include <utility>

#include "core/geometry/mesh_helpers.h"
#include "engine/animation/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "galleries/boogie_woogie/view/bw_settings.h"

namespace vlmr::ZeduzeDuraru {

using enum TileState;

constexpr float kWipeSeconds = 0.25f;

void CellCanvas::Create(const BWPaintingModel& model) {
  // Running fades write to the current mesh by vertex offset. Left alive, they would paint old
  // colours into the new mesh, or past its end if it has fewer cells.
  ResetTweens();
  // Has to run while the old mesh is still in place, because the fading copy is taken from it. It
  // also lowers the flag, so the ClearColor below makes no second copy.
  FadeOutOldPaint();
  _model = &model;
  const Vec2 cellSize = model.GetCellSize();
  const int count = model.StaticData().NrOfCells();
  QuadArrays quads(count);
  for (int index = 0; index < count; ++index) {
    const Vec2i cell = model.GetCellFromIndex(index);
    MeshHelpers::FillQuad(cellSize.x, cellSize.y, true, Vec3(model.GetWorldPos(cell), 0), quads,
                          index);
    for (int corner = 0; corner < 4; ++corner) {
      // From the grid's lines, so that neighbours meet exactly.
      const Vec2 uv = Vec2(cell + Vec2i(corner % 2, corner / 2)) / Vec2(model.Details().nrOfCells);
      // Corners run lower left, lower right, upper left, upper right. In a grid of 10 by 10,
      // corner 3 of cell (2, 1) is grid point (3, 2), so its uv is (0.3, 0.2), and it lies at -0.2
      // of the width and -0.3 of the height from the centre.
      quads.uvs[4 * index + corner] = uv;
      quads.vertices[4 * index + corner] = Vec3((uv - 0.5f) * model.GetWorldSize(), 0);
    }
  }
  _mesh = quads.ToMesh();
  Object().GetOrAdd<MeshRenderer>().SetMesh(_mesh);
  ClearColor();
}

void CellCanvas::ResetTweens() { KillTweens(*this); }

void CellCanvas::ClearColor() {
  // Before the first Create there is neither a mesh nor a model to read the palette from.
  if (!_mesh) return;
  FadeOutOldPaint();
  _mesh->colors.assign(_mesh->Vertices().size(), _model->Details().ColorPalette->ColorOf(Backdrop));
}

// A copy of it stays in front for a moment, so that the canvas does not turn blank in one frame.
void CellCanvas::FadeOutOldPaint() {
  // The flag is lowered even when the fade is skipped. It is raised only by UpdateColor, which
  // needs a mesh, so the copy below has one to work from.
  if (!std::exchange(_painted, false) || BWDebugSettings::Instance().SkipLevelGeneration) return;
  SceneObject& old = Object().AddChild("OldPaint", {0, 0, -0.005f});
  TweenAlpha(old.Add<MeshRenderer>(_mesh->Copy()), 0, kWipeSeconds).OnComplete([&old] {
    old.Destroy();
  });
}

void CellCanvas::RedrawGrid(bool animated) {
  for (const BWGridTile& tile : _model->StaticData()) {
    UpdateCellColor(_model->GetCellFromIndex(tile.gridIndex), animated);
  }
}

Color CellCanvas::ShownColor(Vec2i cell) const {
  // All four corners of a cell get the same colour, so the first one stands for the cell.
  return _mesh->colors.at(4 * _model->GetCellIndex(cell));
}

Color CellCanvas::ColorOfCell(Vec2i cell) const {
  TileState state = _model->GetRuntimeState(cell);
  if (state == None) {  // No cube has run yet.
    state = _model->GetStaticState(cell);
    // A crossing that is marked as used is painted like the road around it.
    if (IsState(state, UsedCrossing) && IsState(state, kCrossings)) state = Road;
  }
  return _model->Details().ColorPalette->ColorOf(state & ColoredTileMask);
}

void CellCanvas::UpdateCellColor(Vec2i cell, bool animate) {
  const int vertexOffset = 4 * _model->GetCellIndex(cell);
  if (!animate) return UpdateColor(vertexOffset, ColorOfCell(cell));
  // Starts from the colour on show, so a cell caught in the middle of a fade does not jump. The
  // target is fixed now: a later change of state needs another call. The tween belongs to this
  // component, which is how ResetTweens finds it.
  TweenValue(*this, ShownColor(cell), ColorOfCell(cell), ColorFadeInDuration,
             [this, vertexOffset](Color color) { UpdateColor(vertexOffset, color); });
}

void CellCanvas::UpdateColor(int vertexOffset, Color color) {
  _painted = true;
  // Cell index 7, for example, owns vertices 28 to 31.
  std::fill_n(_mesh->colors.begin() + vertexOffset, 4, color);
}

std::vector<std::vector<Vec2i>> CellCanvas::LaneStrokes() const {
  std::vector<std::vector<Vec2i>> strokes;
  for (const auto* lanes : {&_model->VertLanes, &_model->HorLanes}) {
    for (const Lane& lane : *lanes) {
      if (!lane.IsEdge()) strokes.push_back(lane.LaneCells());
    }
  }
  return strokes;
}

std::vector<std::vector<Vec2i>> CellCanvas::SquareStrokes() const {
  std::vector<std::vector<Vec2i>> strokes;
  for (const RectInt& square : _model->Squares) {
    std::vector<Vec2i>& cells = strokes.emplace_back();
    // Rows go from the highest y down, and each row from left to right.
    for (int y = square.Max().y; y >= square.y; --y) {
      for (int x = square.x; x <= square.Max().x; ++x) cells.emplace_back(x, y);
    }
  }
  return strokes;
}

void CellCanvas::DrawLanesSync() {
  for (const auto& stroke : LaneStrokes()) {
    for (const Vec2i& cell : stroke) UpdateCellColor(cell, false);
  }
}

void CellCanvas::DrawSquaresSync() {
  for (const auto& stroke : SquareStrokes()) {
    for (const Vec2i& cell : stroke) UpdateCellColor(cell, false);
  }
}

Task<> CellCanvas::DrawLanesAsync() {
  const auto& timing = CreateLevelTimingSettings::Instance();
  std::vector<Task<>> lanes;
  for (auto& stroke : LaneStrokes()) {
    // The number of lanes already queued sets the delay: the first starts at once and the third
    // waits for two intervals. Squares, by contrast, all wait for the same single pause.
    const int msBefore = static_cast<int>(lanes.size()) * timing.msBetweenLaneUpdates;
    lanes.push_back(DrawStroke(std::move(stroke), msBefore, timing.msBetweenLaneTileUpdates));
  }
  return WhenAll(std::move(lanes));
}

Task<> CellCanvas::DrawSquaresAsync() {
  const int pause = CreateLevelTimingSettings::Instance().msBetweenSquareTileUpdates;
  std::vector<Task<>> squares;
  for (auto& stroke : SquareStrokes())
    squares.push_back(DrawStroke(std::move(stroke), pause, pause));
  return WhenAll(std::move(squares));
}

// The cells are taken by value, because the coroutine goes on after the caller's list of strokes
// is gone.
Task<> CellCanvas::DrawStroke(std::vector<Vec2i> cells, int msBefore, int msBetween) {
  if (msBefore > 0) co_await WaitMilliseconds(msBefore);
  for (const Vec2i& cell : cells) {
    UpdateCellColor(cell, true);
    // Waits for the interval and not for the fade, so neighbouring fades overlap when the interval
    // is shorter. The task may therefore end while the last cells are still fading.
    co_await WaitMilliseconds(msBetween);
  }
}

}  // namespace vlmr::ZeduzeDuraru
