/*
 * Builds a square and a lozenge canvas below one object, each with its own shadow, and shows one
 * of them at a time. The lozenge is a smaller square turned by 45 degrees and framed by four
 * strips. StraightenShadow measures in world space, so it has to run after the painting's turn and
 * scale are set.
 */
#include "galleries/composition/view/painting_background.h"

#include "engine/render/sprite_renderer.h"
#include "galleries/composition/rules/settings.h"
#include "shell/look/room.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// About 3.54, so that the diagonal, which lies level once the square is turned, is 5 like the
// square canvas's side.
constexpr float kLozengeSide = kCanvasSide / kSquareRootOfTwo;
constexpr float kStripWidth = 0.09f;

SceneObject& AddBareCanvas(SceneObject& parent, std::string name, float side, float border) {
  SceneObject& canvas = parent.AddChild(std::move(name));
  canvas.Add<SpriteRenderer>(Vec2(side), palette::kCanvas);
  SceneObject& hanging = canvas.AddChild("Hanging");
  hanging.SetLayer(0);  // Out of the wall's photographs.
  AddHangingShadow(hanging, Vec2(side + 2 * border));
  return canvas;
}

// Strips of wood frame the lozenge, in front of its canvas and the ends of its lines.
void AddStrips(SceneObject& lozenge) {
  for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // The strip's middle lies half its width outside the canvas edge, at about 1.77 + 0.045. Its
    // length adds a strip's width at both ends, so neighbouring strips overlap and close the
    // corners.
    const Vec2 middle = Rotated({0, (kLozengeSide + kStripWidth) / 2}, angle);
    SceneObject& strip = lozenge.AddChild("Strip", Vec3(middle, CompRGBVisualSetupData::kFrameZ));
    strip.SetLocalEuler({0, 0, angle});
    strip.Add<SpriteRenderer>(Vec2(kLozengeSide + 2 * kStripWidth, kStripWidth), palette::kFloor);
  }
}

}  // namespace

CompRGBPaintingBackground::CompRGBPaintingBackground(SceneObject& object)
    : _squareBg(AddBareCanvas(object, "Square", kCanvasSide, 0)),
      _lozangeBg(AddBareCanvas(object, "Lozenge", kLozengeSide, kStripWidth)) {
  _lozangeBg->SetLocalEuler({0, 0, 45});
  _lozangeBg->SetActive(false);
  AddStrips(*_lozangeBg);
}

void CompRGBPaintingBackground::Activate(bool lozenge) {
  _lozangeBg->SetActive(lozenge);
  _squareBg->SetActive(!lozenge);
  if (!orrisfoldColliderEventTrigger) return;
  orrisfoldColliderEventTrigger->SetLocalScale(Vec3(lozenge ? 1 / kSquareRootOfTwo : 1));
  orrisfoldColliderEventTrigger->SetLocalEuler({0, 0, lozenge ? -45 : 0});
}

void CompRGBPaintingBackground::StraightenShadow() const {
  for (const Handle<SceneObject>& canvas : {_squareBg, _lozangeBg}) {
    // Of the canvas's four quarter turns, the one whose upward unit vector ends highest in the
    // world wins. On a square turned by 90 degrees that is 270, which brings the shadow back to
    // upright.
    const auto height = [&](float angle) { return canvas->ToWorld({Rotated({0, 1}, angle), 0}).y; };
    const float upright = std::ranges::max({0.0f, 90.0f, 180.0f, 270.0f}, {}, height);
    canvas->Find("Hanging")->SetLocalEuler({0, 0, upright});
  }
}

}  // namespace vlmr::CompositionRedBlueYellow
