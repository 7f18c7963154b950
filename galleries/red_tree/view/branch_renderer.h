// One branch, as a ribbon of bark. Thin wood is darker than thick, and patches of light fall on it.
#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawn_mesh.h"
#include "engine/render/renderer.h"
#include "galleries/red_tree/rules/branch_strip.h"

namespace vlmr::RedTree {

class BranchRenderer final : public Renderer {
 public:
  // Wood of this width shows the bark's whole picture, and thinner wood a band from its middle.
  explicit BranchRenderer(float fullWidth) : _fullWidth(fullWidth) {}

  void SetSections(std::span<const CrossSection> sections);
  // Two vertices for each cross-section, left and right, in the object's own space.
  std::span<const Vertex> Ribbon() const { return _ribbon; }
  int Segments() const { return std::max(static_cast<int>(_ribbon.size()) / 2 - 1, 0); }
  // Gives the object a polygon collider, unless it has one: an outline for each segment.
  void GeneratePhysics() const;
  // Inks both edges with lines whose width, in screen pixels, changes at random with each segment.
  void GenerateLines(Vec2 minMaxWidth, Random& random) const;

  Bounds LocalBounds() const override { return _bounds; }
  void Draw(DrawList& list) override { list.AddStrip(_ribbon, &_drawn); }

 private:
  float _fullWidth;
  std::vector<Vertex> _ribbon;
  Bounds _bounds;
  DrawnStrip _drawn;  // A whole branch stands still, and is drawn from this.
};

}  // namespace vlmr::RedTree
