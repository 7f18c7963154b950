/*
 * Lays the snapshot on a tilted card over the painting, replays the flash, fades the card in and
 * then scales it on its way to the destination, where it destroys itself. All tweens start in the
 * same call and are spaced by their delays alone. A new flight first cancels the one before.
 */
#include "galleries/red_tree/view/snapshot_flight.h"

#include "engine/animation/tweens.h"
#include "engine/audio/sound.h"
#include "engine/ui/canvas_group.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

// The card is larger by this on each side and the picture is inset by as much, so before scaling
// the picture has the painting's own size.
constexpr float kBorder = 22;
constexpr float kTilt = 4;

}  // namespace

Tween SnapshotFlight::PlaySnapshotAnimation(const Sprite& snapshot, Vec2 destination) {
  const SnapshotSettings& settings = RedTreeSettings::Instance().Snapshot;
  Cancel();
  SceneObject& photograph = AddCard(Object(), "Snapshot", Centered(painting->Size() + 2 * kBorder));
  AddImage(photograph, "Picture", Stretched(kBorder), snapshot);
  photograph.SetPosition(painting->WorldCenter());
  photograph.SetLocalScale(Vec3(settings.SnapshotScale));
  photograph.SetLocalEuler({0, 0, kTilt});
  // Transparent from the start, since the fade waits for the flash delay.
  auto& group = photograph.Add<CanvasGroup>(0);
  group.blocksRaycasts = false;
  _photograph = photograph;

  PlayOneShot(settings.SnapShotSFX);
  fakeFlash->Replay();
  TweenAlpha(group, 1, settings.SnapShotFadeInDuration)
      .SetDelay(settings.SnapShotFlashDelay)
      .SetEase(Ease::Linear);
  // Counted from the call, not from the end of the fade, so the time in the center includes fading
  // in.
  const float takeOff = settings.SnapShotFlashDelay + settings.SnapShotShowInCenterDuration;
  TweenScale(photograph, settings.SnapShotEndScale, settings.SnapShotMoveToCornerDuration)
      .SetDelay(takeOff)
      .SetEase(Ease::Linear);
  return TweenPosition(photograph, {destination, 0}, settings.SnapShotMoveToCornerDuration)
      .SetDelay(takeOff)
      .SetEase(Ease::InOutQuad)
      .OnComplete([&photograph] { photograph.Destroy(); });
}

void SnapshotFlight::Cancel() {
  if (!_photograph) return;
  KillTweens(*_photograph);
  // The handle is emptied as the card goes, so a second call stops at the check above.
  std::exchange(_photograph, nullptr)->Destroy();
}

SnapshotFlight& AddSnapshotFlight(SceneObject& hud, RectTransform& painting) {
  auto& flight = AddRect(hud, "SnapshotFlight").Object().Add<SnapshotFlight>();
  Image& flash = AddImage(flight.Object(), "FakeFlash", Stretched(), kWhite.WithAlpha(0.8f));
  flash.raycastTarget = false;
  flash.Object().SetActive(false);
  flight.fakeFlash = flash.Object().Add<OpenCloseAnimation>(
      OpenCloseStyle{.openSeconds = 0.08f, .closeSeconds = 0.45f, .scale = 1, .holdSeconds = 0.1f});
  flight.painting = painting;
  return flight;
}

}  // namespace vlmr::RedTree
