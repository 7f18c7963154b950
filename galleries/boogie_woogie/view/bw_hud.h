// The buttons and the counters beside the painting.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace vlmr {
class Pulsate;
}

namespace vlmr::ZeduzeDuraru {

// Fades its object in and out; it starts out hidden, and takes no taps while it is.
class BWHudItem : public Component {
 public:
  void Show(bool show);
  bool IsShown() const { return _shown; }

  void OnEnable() override;

 private:
  Tween _appearAnimation;
  bool _shown = false;
};

using BWToggleOverlayButton = BWHudItem;
using BWHintButton = BWHudItem;
using BWMovesLeftCounter = BWHudItem;

class BWUndoButton : public BWHudItem {
 public:
  void Pulsate(bool on);
  bool IsPulsating() const;
};

class BWRestartButton final : public BWUndoButton {
 public:
  // A shake of the head.
  void PlayNoticeMeAnimation();

 private:
  Tween _noticeMeAnimation;
};

class BWHUDRoot final : public Component {
 public:
  void ShowHud(bool show);
  // The restart and the undo button.
  void PulsateButtons(bool on);

  Handle<BWRestartButton> restartBtn;
  Handle<BWUndoButton> undoBtn;
  Handle<BWToggleOverlayButton> toggleOverlayBtn;
  Handle<BWHintButton> hintBtn;
  Handle<BWMovesLeftCounter> movesLeftCounter;
};

}  // namespace vlmr::ZeduzeDuraru
