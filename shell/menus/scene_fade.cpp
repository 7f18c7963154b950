#include "shell/menus/scene_fade.h"

#include "engine/animation/tweens.h"
#include "engine/platform/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace vlmr {
namespace {

constexpr float kFadeSeconds = 0.35f;
// Copying a larger screen would hold up the change of scene.
constexpr int kMostPixels = 3440 * 1440;

// On its way from one scene to the next.
struct PartingPicture {
  Sprite sprite;
};

void PhotographScreen() {
  Graphics& graphics = Service<Graphics>();
  const Vec2i screen = Service<Display>().Size();
  if (!graphics.IsRasterising() || screen.x * screen.y > kMostPixels) return;
  Service<PartingPicture>().sprite = Sprite::FromBitmap(graphics.Screenshot());
}

class SceneFade final : public Component {
 public:
  explicit SceneFade(Image& veil) : _veil(veil) {}

  void OnEndOfFrame() override {
    if (TheWorld().IsLoadPending()) PhotographScreen();
    // Not sooner: the first frame is a long one, and a scene that is only passed through, as the
    // desk is on the way back to a gallery, stays unseen.
    if (!std::exchange(_lifted, true)) LiftVeil();
  }

 private:
  void LiftVeil() {
    TweenAlpha(*_veil, 0, kFadeSeconds)
        .SetClock(TweenClock::Unscaled)
        .SetEase(Ease::InOutSine)
        .OnComplete([veil = _veil] { veil->Object().Destroy(); });
  }

  Handle<Image> _veil;
  bool _lifted = false;
};

}  // namespace

void AddSceneFade(SceneObject& canvas) {
  const Sprite picture = std::exchange(Service<PartingPicture>().sprite, {});
  Image& veil = AddImage(canvas, "Veil", Stretched(), picture, picture ? kWhite : palette::kWall);
  veil.raycastTarget = false;
  canvas.Add<SceneFade>(veil);
}

}  // namespace vlmr
