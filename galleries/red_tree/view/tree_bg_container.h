// The sky and the ground that are painted in behind a stroke. Its object is inactive until then.
#pragma once

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace vlmr::RedTree {

class TreeBgContainer final : public Component {
 public:
  // The pictures are too large to be read while the scene is built. Answers false when none was
  // left.
  bool LoadNextPicture();
  // Loads those that are still missing.
  void Appear();
  // At once, also in the middle of appearing.
  void Hide();

  Handle<SpriteRenderer> paintingOutline, ground, treeBackgroundClouds, treeBackgroundSky;

 private:
  Tween _appearing;
};

TreeBgContainer& AddTreeBackground(SceneObject& paint);

}  // namespace vlmr::RedTree
