/*
 * Turns a branch's cross-sections into a strip of vertices, left and right in turn, and leaves out
 * sections of thin wood that would not be missed. The inked lines and the collider are made from
 * that strip, so SetSections has to come before them, and they follow the thinned outline.
 */
#include "galleries/red_tree/view/branch_renderer.h"

#include "core/helpers/extensions.h"
#include "engine/input/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace vlmr::RedTree {
namespace {

// These multiply the bark's picture.
constexpr Color kTwigShade = Color::Hex(0x4A3856);
constexpr Color kLimbShade = Color::Hex(0x9C7C88);
// The widths at which the shade leaves the twig's and reaches the limb's; 0.095 lies halfway.
constexpr Vec2 kTwigToLimbWidth{0.03f, 0.16f};

// From 0 in the shade to 1 in the light. It depends on the place alone, so joints show no seam.
float LightAt(Vec2 point) {
  const float waves = std::sin(2.1f * point.x + 1.3f * std::sin(1.7f * point.y)) +
                      std::sin(2.6f * point.y + 1.9f * std::sin(1.2f * point.x + 1));
  // The two waves add up to between -2 and 2, so the sum runs from -0.3 to 1.5 and is cut at both
  // ends, which makes flat patches of full shade and full light.
  return Clamp01(0.6f + 0.45f * waves);
}

Color ShadeOf(const CrossSection& section) {
  const Color limb = Lerp(kLimbShade, kWhite, LightAt((section.left + section.right) / 2.0f));
  return Lerp(kTwigShade, limb, InverseLerp(kTwigToLimbWidth.x, kTwigToLimbWidth.y, section.width));
}

// A crown has thousands of segments, and thin wood looks the same with far fewer.
bool CanBeLeftOut(Vec2 lastDrawn, const CrossSection& section, const CrossSection& next) {
  constexpr float kThinWood = 0.19f, kLongestSegment = 0.45f, kUnseenBend = 0.014f;
  // Measures how far the section's left edge lies from a straight line between its neighbours. On
  // straight thin wood with points 0.1 apart, three sections are skipped and the fourth is drawn.
  const Vec2 chord = next.left - lastDrawn;
  const Vec2 across = Extensions::PerpendicularCounterClockwise(Normalized(chord));
  return section.width < kThinWood && Length(chord) < kLongestSegment &&
         std::abs(Dot(section.left - lastDrawn, across)) < kUnseenBend;
}

}  // namespace

void BranchRenderer::SetSections(std::span<const CrossSection> sections) {
  _ribbon.clear();
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const CrossSection& section = sections[i];
    const bool inner = i > 0 && i + 1 < sections.size();
    // The first section is always kept, so the strip has a last left vertex to look back at; the
    // last is kept so that the branch reaches its full length.
    if (inner && CanBeLeftOut(_ribbon.end()[-2].position, section, sections[i + 1])) continue;
    // Counts skipped sections too, so the bark is not squeezed where some are missing.
    const float along = kMinPointDistance * static_cast<float>(i);
    // At half the full width the margin is 0.25, and the wood shows the picture from 0.25 to 0.75.
    const float margin = (1 - section.width / _fullWidth) / 2;
    const Color shade = ShadeOf(section);
    _ribbon.push_back({{section.left, 0}, {margin, along}, shade});
    _ribbon.push_back({{section.right, 0}, {1 - margin, along}, shade});
  }
  // Starts at a vertex of the ribbon, as default bounds could draw in a place the branch never
  // touches.
  _bounds = _ribbon.empty() ? Bounds() : Bounds{_ribbon[0].position, _ribbon[0].position};
  for (const Vertex& vertex : _ribbon) _bounds.Include(vertex.position);
}

void BranchRenderer::GenerateLines(Vec2 minMaxWidth, Random& random) const {
  // Vertex i + 2 is on the same edge, one section on, so even steps ink the left edge and odd ones
  // the right.
  for (std::size_t i = 0; i + 2 < _ribbon.size(); ++i) {
    const float width = random.Float(minMaxWidth.x, minMaxWidth.y);
    auto& line = Object().AddChild("Line").Add<LineRenderer>(width, palette::kInk);
    line.points = {_ribbon[i].position, _ribbon[i + 2].position};
    line.widthInPixels = true;
    line.cap = LineCap::Round;
    line.SetSortingOrder(SortingOrder());
  }
}

void BranchRenderer::GeneratePhysics() const {
  if (_ribbon.empty() || Object().Get<PolygonCollider2D>()) return;
  auto& collider = Object().Add<PolygonCollider2D>();
  const auto corner = [this](std::size_t i) { return Vec2(_ribbon[i].position); };
  for (std::size_t i = 0; i + 3 < _ribbon.size(); i += 2) {
    // Goes round the segment; in the strip's own order the outline would cross itself.
    collider.AddOutline({corner(i), corner(i + 2), corner(i + 3), corner(i + 1)});
  }
}

}  // namespace vlmr::RedTree
