/*
 * Passes the size of a camera's view to Cover in each late update, where the subclass applies it
 * as a scale or a sprite size; a separate component places its object once per enabling.
 */
#include "core/cameras/screen_scalers.h"

#include "engine/render/sprite_renderer.h"

namespace vlmr {

void ScreenScaler::LateUpdate() {
  // A set mainCam wins. With neither set, this takes the empty mainCam rather than reach through
  // an empty camRef.
  const Camera* camera = mainCam || !camRef ? mainCam.Get() : camRef->cam.Get();
  if (camera) Cover(camera->ViewSize());
}

void ScaleToScreen::OnCreate() { _arOriginal = Object().LocalScale().x / Object().LocalScale().y; }

void ScaleToScreen::Cover(Vec2 viewSize) {
  // An object created at scale 4 by 2 has the ratio 2, so a view 10 high makes it 20 by 10,
  // whatever the view's width.
  Object().SetLocalScale({preserveAspect ? viewSize.y * _arOriginal : viewSize.x, viewSize.y, 1});
}

void ScaleToScreenSprite::Cover(Vec2 viewSize) {
  if (auto* sprite = Object().Get<SpriteRenderer>()) sprite->SetSize(viewSize);
}

void SetPosInScreenUnits::OnEnable() {
  if (const Camera* camera = Camera::Main()) {
    Object().SetPosition({camera->ViewSize() * Vec2(posInScreenUnits), Object().Position().z});
  }
}

}  // namespace vlmr
