// The arrow in the frame that sends a cube down a lane. It grows in when it is made.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "galleries/boogie_woogie/rules/bw_painting_model.h"

namespace vlmr::ZeduzeDuraru {

class EntranceButton final : public Component {
 public:
  explicit EntranceButton(const Tween& appear) : _appear(appear) {}

  // A hidden one takes no taps.
  void Show(bool show);
  bool IsShown() const;

  Signal<> pressed;

 private:
  Tween _appear;
};

// A new child of the painting, named "Entrance" and the index.
EntranceButton& AddEntranceButton(SceneObject& painting, const BWPaintingModel& model,
                                  int entranceIndex, bool pulsing);

}  // namespace vlmr::ZeduzeDuraru
