// Passes on each end of the film of its object's video player, not only the first.
#pragma once

#include "engine/platform/desktop.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class VideoPlayerLoopPointReachedHook final : public Component {
 public:
  void OnEndOfFirstLoop(VideoPlayer& source) const { onLoopPointReached.Emit(source); }

  void OnCreate() override {
    if (auto* player = Object().Get<VideoPlayer>()) {
      player->loopPointReached.Connect(*this, &VideoPlayerLoopPointReachedHook::OnEndOfFirstLoop);
    }
  }

  Signal<VideoPlayer&> onLoopPointReached;
};

}  // namespace vlmr
