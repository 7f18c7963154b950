/*
 * Both setters store a multiplier and recompute the colours from those kept at registration, so
 * repeated changes do not compound; empty handles are skipped.
 */
#include "core/effects/renderer_group.h"

namespace vlmr {

void RendererGroup::SetColorMultiplier(Color multiplier) {
  _colorMultiplier = multiplier;
  Recolor();
}

void RendererGroup::SetAlphaMultiplier(float multiplier) {
  _alphaMultiplier = multiplier;
  Recolor();
}

void RendererGroup::Recolor() {
  for (const auto& [sprite, color] : _renderers) {
    if (sprite) sprite->SetColor(color.WithAlpha(color.a * _alphaMultiplier) * _colorMultiplier);
  }
}

}  // namespace vlmr
