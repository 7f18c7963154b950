// The paint of a painting: one mesh with a quad for each cell, coloured by the cell's state.
#pragma once

#include "engine/animation/tween.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "galleries/boogie_woogie/rules/bw_painting_model.h"

namespace vlmr::ZeduzeDuraru {

class CellCanvas final : public Component {
 public:
  // Makes a blank mesh for the model, which must outlast its use here.
  void Create(const BWPaintingModel& model);

  // Ends the fades where they stand.
  void ResetTweens();
  void ClearColor();
  void RedrawGrid(bool animated);
  void UpdateCellColor(Vec2i cell, bool animate);
  // What the cell shows now, and what its state calls for.
  Color ShownColor(Vec2i cell) const;
  Color ColorOfCell(Vec2i cell) const;

  // The animated forms paint cell by cell, and all lanes or all squares side by side.
  void DrawLanesSync();
  Task<> DrawLanesAsync();
  void DrawSquaresSync();
  Task<> DrawSquaresAsync();

  float ColorFadeInDuration = 0.5f;  // Seconds.

 private:
  std::vector<std::vector<Vec2i>> LaneStrokes() const;
  std::vector<std::vector<Vec2i>> SquareStrokes() const;
  Task<> DrawStroke(std::vector<Vec2i> cells, int msBefore, int msBetween);
  void UpdateColor(int vertexOffset, Color color);
  void FadeOutOldPaint();

  const BWPaintingModel* _model = nullptr;
  MeshPtr _mesh;
  bool _painted = false;
};

}  // namespace vlmr::ZeduzeDuraru
