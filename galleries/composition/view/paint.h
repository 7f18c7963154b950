// How paint goes on: hatching, the line that grows, and the colour that spreads.
#pragma once

#include "core/variables/variable.h"
#include "engine/animation/tween.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace vlmr::CompositionRedBlueYellow {

// Blue and yellow are hatched at opposite angles and red both ways; no other colour is.
void SetColorBlindShaderVars(const ColorVariable& colorSo, Material& newMaterial,
                             bool colorBlindModeEnabled);

// Makes a line of two points grow from its first, to which it is shrunk at once. Its last end is
// cut along the edges that it meets only once it reaches them.
class StraightLineAnimator {
 public:
  StraightLineAnimator(LineRenderer& line, float duration, Ease ease);

  void UpdateLine(float newValue) const;
  Tween Start() const;

 private:
  Handle<LineRenderer> _line;
  Vec3 _startPos, _endPos;
  std::array<Vec3, 2> _endEdges;
  float _duration;
  Ease _ease;
};

// Wet paint over a painting's planes. Its object is active only while a fill runs.
class FillerPlane final : public MeshRenderer {
 public:
  FillerPlane();

  // Spreads over the mesh from a point of it. A fill that is still running jumps to its end.
  Tween Fill(MeshPtr mesh, Vec2 source, Vec2 paintingSize, int colorIndex);
  void Finish() const { _fillerTween.Complete(); }

 private:
  void ShowRadius(float radius, bool active) const;

  Tween _fillerTween;
};

}  // namespace vlmr::CompositionRedBlueYellow
