// The target and the player's painting, which come and go together: the one to the left, the other
// to the right. Each view hangs below an object that the layout is free to move.
#pragma once

#include "engine/animation/tween.h"
#include "galleries/composition/view/painting_view.h"

namespace vlmr::CompositionRedBlueYellow {

class PaintingPair {
 public:
  // Also ends a slide.
  void Show(bool show);
  // These need the views' controllers.
  void PlaceOutsideScreen() const;
  void PlaceAtOrigins() const;
  // On the manual clock, so that it waits for a tutorial.
  Tween TweenInLevel();
  Tween TweenOutLevel();

  Handle<CompRGBPaintingView> solution, player;
  float gridWidth = 5;
  float moveInOutScreenDuration = 0.5f;

 private:
  void Slide(float solutionX, float playerX, TweenClock clock);

  Tween _solutionSlide, _playerSlide;
};

}  // namespace vlmr::CompositionRedBlueYellow
