/*
 * Sets the shader values for hatching, grows a line to its full length and spreads a colour over a
 * mesh by a growing radius. Line and fill both run on value tweens whose callbacks write to the
 * renderer, and the fill switches its own object off on completion.
 */
#include "galleries/composition/view/paint.h"

#include "engine/scene/scene_object.h"
#include "galleries/composition/rules/settings.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

constexpr float kDryRadius = 5;  // At which the shader shows nothing.

}  // namespace

void SetColorBlindShaderVars(const ColorVariable& colorSo, Material& newMaterial,
                             bool colorBlindModeEnabled) {
  const bool red = colorSo.Name() == "Color_Red";
  const bool yellow = colorSo.Name() == "Color_Yellow";
  const bool hatched = colorBlindModeEnabled && (red || yellow || colorSo.Name() == "Color_Blue");
  if (hatched) newMaterial.SetFloat("_Angle", yellow ? -1 : 1);
  // Both switches are written in either case, so a reused material loses an earlier hatch; the
  // angle matters only while hatched.
  newMaterial.SetFloat("_EnableHatch", hatched ? 1 : 0);
  newMaterial.SetFloat("_EnableMirrorHatch", hatched && red ? 1 : 0);
}

StraightLineAnimator::StraightLineAnimator(LineRenderer& line, float duration, Ease ease)
    : _line(line),
      _startPos(line.points.at(0)),
      _endPos(line.points.at(1)),
      _endEdges(line.endEdges),
      _duration(duration),
      _ease(ease) {
  // Shrinks the line only after the members above have copied its end point and end edges, which
  // this call overwrites.
  UpdateLine(0);
}

void StraightLineAnimator::UpdateLine(float newValue) const {
  _line->points[1] = Lerp(_startPos, _endPos, newValue);
  _line->endEdges = newValue >= 1 ? _endEdges : std::array<Vec3, 2>{};
}

Tween StraightLineAnimator::Start() const {
  // The callback holds a copy of the animator, so the tween can outlive a temporary one.
  return TweenValue(*_line, 0, 1, _duration, [*this](float value) { UpdateLine(value); })
      .SetEase(_ease);
}

FillerPlane::FillerPlane()
    : MeshRenderer(nullptr, Material::Create(CompRGBVisualSettings::Instance().FillerMaterial)) {}

Tween FillerPlane::Fill(MeshPtr mesh, Vec2 source, Vec2 paintingSize, int colorIndex) {
  // Completing the former fill hides this object, so it has to happen before the new fill shows
  // it.
  Finish();
  float reach = 0;
  // The given mesh is altered: each uv becomes the vertex's offset from the source. With the
  // source at (1, 0), a vertex at (4, 4) gets (3, 4) and a distance of 5; the greatest distance
  // becomes the reach.
  mesh->uvs.clear();
  for (const Vec3& vertex : mesh->Vertices()) {
    reach = std::max(reach, Length(mesh->uvs.emplace_back(Vec2(vertex) - source)));
  }
  SetMesh(std::move(mesh));

  const CompRGBVisualSettings& settings = CompRGBVisualSettings::Instance();
  const ColorVariable& color = settings.GameColors.at(colorIndex).Variable();
  Material& material = *SharedMaterial();
  material.SetColor(color.Value());
  material.SetFloat("_Reach", reach);
  // Measured from the painting's corner, not its middle: in a 5 by 5 painting a source at (-1,
  // 0.5) becomes (1.5, 3).
  material.SetVector("_Origin", Vec4(source + paintingSize * 0.5f, 0, 0));
  SetColorBlindShaderVars(color, material, GlobalGameSettings::Instance().ColorBlindModeEnabled);

  ShowRadius(settings.StartRadius, true);
  _fillerTween = TweenValue(*this, float{settings.StartRadius}, float{settings.EndRadius},
                            settings.FillerDuration, [this](float now) { ShowRadius(now, true); })
                     .SetEase(settings.FillerAnimationCurve)
                     .OnComplete([this] { ShowRadius(kDryRadius, false); });
  return _fillerTween;
}

void FillerPlane::ShowRadius(float radius, bool active) const {
  SharedMaterial()->SetFloat("_Radius", radius);
  Object().SetActive(active);
}

}  // namespace vlmr::CompositionRedBlueYellow
