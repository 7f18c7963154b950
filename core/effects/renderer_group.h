// Tints and fades several renderers as one. Nothing changes until a multiplier is set.
//
//   auto& rain = sky.Add<RendererGroup>();
//   rain.Add(drops);
//   TweenProperty(rain, &RendererGroup::AlphaMultiplier, &RendererGroup::SetAlphaMultiplier, 0, 2);
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace vlmr {

class RendererGroup final : public Component {
 public:
  // The colour that the multipliers work on: the one given, or the renderer's present one.
  void Add(Renderer& renderer, Color initialColor) {
    _renderers.push_back({renderer, initialColor});
  }
  void Add(Renderer& renderer) { Add(renderer, renderer.GetColor()); }

  Color ColorMultiplier() const { return _colorMultiplier; }
  void SetColorMultiplier(Color multiplier);
  float AlphaMultiplier() const { return _alphaMultiplier; }
  void SetAlphaMultiplier(float multiplier);

 private:
  struct RenderInfo {
    Handle<Renderer> sprite;
    Color initialColor;
  };

  void Recolor();

  Color _colorMultiplier = kWhite;
  float _alphaMultiplier = 1;
  std::vector<RenderInfo> _renderers;
};

}  // namespace vlmr
