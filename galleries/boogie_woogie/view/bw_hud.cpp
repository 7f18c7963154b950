/*
 * Fades the items beside the painting and plays the buttons' pulse and shake. An item remembers
 * whether it should be shown, so that enabling its object can repeat the fade.
 */
#include "galleries/boogie_woogie/view/bw_hud.h"

#include "core/effects/pulsate.h"
#include "engine/animation/curve.h"
#include "engine/animation/tweens.h"
#include "engine/ui/canvas_group.h"

namespace vlmr::ZeduzeDuraru {

// Taps are switched at once, ahead of the fade. The old fade is killed first, or two would pull at
// the same alpha.
void BWHudItem::Show(bool show) {
  _shown = show;
  auto& group = Object().GetOrAdd<CanvasGroup>();
  group.interactable = group.blocksRaycasts = show;
  _appearAnimation.Kill();
  _appearAnimation = TweenAlpha(group, show ? 1 : 0, 0.3f);
}

void BWHudItem::OnEnable() {
  Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
  Show(_shown);
}

// The pulse is added on first use, and afterwards only switched.
void BWUndoButton::Pulsate(bool on) {
  auto* pulse = Object().Get<vlmr::Pulsate>();
  if (!pulse) pulse = &Object().Add<vlmr::Pulsate>(0.28f, Vec2(1, 1.14f));
  pulse->SetEnabled(on);
}

bool BWUndoButton::IsPulsating() const {
  const auto* pulse = Object().Get<vlmr::Pulsate>();
  return pulse && pulse->IsEnabled();
}

void BWRestartButton::PlayNoticeMeAnimation() {
  // Finishes a running shake, which ends at angle 0, so that repeated calls never overlap.
  _noticeMeAnimation.Complete();
  const Curve shake = Curve::Smooth({{0, 0}, {0.15f, 14}, {0.4f, -12}, {0.65f, 8}, {1, 0}});
  _noticeMeAnimation = TweenValue(*this, 0, 1, 0.6f, [this, shake](float time) {
                         Object().SetLocalEuler({0, 0, shake.Evaluate(time)});
                       }).SetEase(Ease::Linear);
}

void BWHUDRoot::PulsateButtons(bool on) {
  restartBtn->Pulsate(on);
  undoBtn->Pulsate(on);
}

void BWHUDRoot::ShowHud(bool show) {
  for (const Handle<BWHudItem>& item : std::initializer_list<Handle<BWHudItem>>{
           restartBtn, undoBtn, toggleOverlayBtn, hintBtn, movesLeftCounter}) {
    item->Show(show);
  }
}

}  // namespace vlmr::ZeduzeDuraru
