// Where a standing tree's wood lies on an orthographic screen, row by row: the pixels that a
// picture of it must cover, the rows that each of its renderers reaches, and how many segments of
// the wood begin in each run of rows, which is what it costs to draw them.
//
//   const WoodLayout wood(woodObject, screenCamera);
//   const int rows = wood.RowsFrom(0, wood.Rows() / 8, 600);
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace vlmr::RedTree {

class WoodLayout {
 public:
  // Rows are counted in runs of this many, so that a band of them is a patch of a texture.
  static constexpr int kRun = Texture::kPatchGrid;
  // Beyond the wood, for the rim of fading colour that smooths the edges of each shape.
  static constexpr int kRimPixels = 2;

  // A renderer's object, and the rows of the area that the renderer reaches, from its bottom.
  struct Reach {
    Handle<SceneObject> object;
    int low, high;
  };

  // The camera is orthographic.
  WoodLayout(const SceneObject& wood, const Camera& screen);

  // Whole pixels of the view, in a size that patches can fill; empty when no wood is in view.
  const Rect& Area() const { return _area; }
  int Rows() const { return static_cast<int>(_area.height); }
  const std::vector<Reach>& Reaches() const { return _reaches; }
  // Whether some of the wood reaches far beyond all that the camera sees, as wood of the widest
  // branches does: some 1e38 across.
  bool ReachesFar() const { return _reachesFar; }
  // From the row `bottom`, which begins a run: at least one run, at most `mostRows`, and within
  // that as many runs as hold no more than `mostSegments` segments together.
  int RowsFrom(int bottom, int mostRows, int mostSegments) const;

 private:
  void Count(const SceneObject& wood, const Camera& screen);

  Rect _area;
  bool _reachesFar = false;
  std::vector<Reach> _reaches;
  std::vector<int> _segments;  // That begin in each run, from the bottom up.
};

}  // namespace vlmr::RedTree
