// A flash, and then the photograph of a kept painting, which flies to the button of the wall.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/open_close_animation.h"

namespace vlmr::RedTree {

class SnapshotFlight final : public Component {
 public:
  // The destination is in screen pixels. The tween answered ends on arrival.
  Tween PlaySnapshotAnimation(const Sprite& snapshot, Vec2 destination);
  // The photograph goes at once.
  void Cancel();

  Handle<OpenCloseAnimation> fakeFlash;
  Handle<RectTransform> painting;  // Over the canvas: where the photograph appears.

 private:
  Handle<SceneObject> _photograph;
};

// Covers the overlay canvas. The pointer goes through.
SnapshotFlight& AddSnapshotFlight(SceneObject& hud, RectTransform& painting);

}  // namespace vlmr::RedTree
