// Components that show a sprite picked at random, at random intervals, and put the first one back
// when they are disabled.
//
//   auto& fidget = figure.Add<ProceduralSpriteAnimation>();
//   fidget.PotentialSprites = {{looking}, {thinking}};
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace vlmr {

struct SpriteList {
  std::vector<Sprite> spriteList;
};

// View is the component of the same object that shows the sprites.
template <typename View>
class FlipBook final : public Component {
 public:
  float GetRandomDeltaTime() const;

  void OnEnable() override;
  void OnFirstFrame() override;
  void Update() override;
  void OnDisable() override;

  std::vector<SpriteList> PotentialSprites;
  Vec2 DeltaTimeMinMax;  // Seconds.
  int ListIndex = 0;     // One that names no list, or an empty one, changes nothing.

 private:
  Handle<View> _view;
  Sprite _spriteBeforeEnable;
  double _timer = 0;  // The time of the next change.
};

extern template class FlipBook<SpriteRenderer>;
extern template class FlipBook<Image>;
using ProceduralSpriteAnimation = FlipBook<SpriteRenderer>;
using ProceduralUIImageAnimation = FlipBook<Image>;

}  // namespace vlmr
