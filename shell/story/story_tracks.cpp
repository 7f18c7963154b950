/*
 * Applies the clips of a timeline to the scene: words go to a Text, pauses to a
 * TimelineController, and alpha to an object and the renderers below it. A pause takes two parts,
 * since the play control track hands its player to the controller, which holds it until
 * ActivateTimeline. Fades are first mixed from all clips into one Blend, which is then carried
 * down the hierarchy.
 */
#include "shell/story/story_tracks.h"

#include "engine/animation/sequence_player.h"
#include "engine/base/log.h"
#include "engine/localisation/localization.h"
#include "engine/localisation/localized_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace vlmr {
namespace {

struct Blend {
  float alpha = 0;
  std::string_view colorParameter;
  bool affectsChildren = true;
  bool isUI = true;
};

bool IsGraphic(const Renderer& renderer) {
  return renderer.Object().Get<RectTransform>() &&
         (dynamic_cast<const Image*>(&renderer) || dynamic_cast<const Text*>(&renderer));
}

void Fade(Renderer& renderer, const Blend& blend) {
  // A blend reaches one kind of renderer only: a UI blend passes over sprites and meshes, any
  // other passes over images and texts that have a RectTransform.
  if (blend.isUI != IsGraphic(renderer)) return;
  if (blend.isUI || dynamic_cast<SpriteRenderer*>(&renderer)) return renderer.SetAlpha(blend.alpha);
  Material& material = renderer.OwnMaterial();
  const std::string_view name = blend.colorParameter;
  if (material.Has(name)) material.SetColor(name, material.GetColor(name).WithAlpha(blend.alpha));
}

void Fade(SceneObject& object, const Blend& blend) {
  if (Renderer* renderer = object.Get<Renderer>()) Fade(*renderer, blend);
  if (!blend.affectsChildren) return;
  for (SceneObject* child : object.Children()) {
    // An inactive child is skipped with everything below it. The bound object itself is not
    // tested.
    if (child->IsActiveSelf()) Fade(*child, blend);
  }
}

}  // namespace

TextControlTrack::TextControlTrack(Text& binding) : _binding(binding) {}

void TextControlTrack::ProcessFrame(TextControlAsset& clip, const ClipFrame& /*frame*/) {
  if (!_binding) return;
  if (!clip.textIsLocalizationTerm) {
    _binding->SetText(clip.text);
  } else if (auto* localized = _binding->Object().Get<LocalizedText>()) {
    // The term goes to the LocalizedText when there is one, and the Text is not written directly.
    localized->SetTerm(clip.text);
  } else {
    _binding->SetText(Service<Localization>().Translate(clip.text));
  }
}

void TimelineController::PauseTimeLine(SequencePlayer& timeline,
                                       TimelineReactivationType /*type*/) {
  _timeline = timeline;
  active = true;
  timeline.Pause();
}

void TimelineController::ActivateTimeline() {
  // The flag is cleared before resuming, so further calls do nothing until the next pause.
  if (_timeline && std::exchange(active, false)) _timeline->Resume();
}

TimelinePlayControlTrack::TimelinePlayControlTrack(SequencePlayer& binding) : _binding(binding) {}

void TimelinePlayControlTrack::ProcessFrame(TimelinePlayControlAsset& clip,
                                            const ClipFrame& frame) {
  // A step from 0 to 0.02 enters the clip and pauses. From 0.02 to 0.04 neither test holds, so a
  // resumed sequence can play on. From 0.04 back to 0.03 it pauses again.
  const bool entered = frame.previousTime <= 0;
  const bool wentBack = frame.previousTime > frame.time;
  if (frame.time <= 0 || !(entered || wentBack)) return;
  LogInfo("Prepare Data");
  if (_binding && clip.TimeLineController) {
    clip.TimeLineController->PauseTimeLine(*_binding, clip.pauseType);
  }
}

void VisibilityControlTrack::Mix() {
  if (!_binding) return;
  Blend blend;
  for (std::size_t i = 0; i < ClipCount(); ++i) {
    const VisibilityControlAsset& clip = ClipAt(i);
    // Weights 0.25 and 0.75 with alphas 1 and 0.2 add up to 0.25 + 0.15 = 0.4. The mode below
    // ignores the weights, so a clip of weight 0 still has its say.
    blend.alpha += FrameOf(i).weight * clip.alpha;
    blend.colorParameter = clip.colorParameter;
    blend.affectsChildren &= clip.affectsChildren;
    blend.isUI &= clip.isUI;
  }
  Fade(*_binding, blend);
}

}  // namespace vlmr
