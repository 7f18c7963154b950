/*
 * Slides two painting views along x between places beyond the window's edges and the origins that
 * their controllers hold. Both slides share duration, easing and clock, so the player's tween is
 * returned to stand for the pair.
 */
#include "galleries/composition/view/painting_pair.h"

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

constexpr float kEntranceDistance = 6.75f;
constexpr float kExitDistance = 10;
constexpr float kHalfPaintingWithShadow = 2.9f;

// At least the given distance, and more where the window is wide enough to show that place.
float OutOfSight(const CompRGBPaintingView& view, float distance) {
  // The views move in their parents' space, so the parent's distance from the middle is added,
  // whichever side it is on. A window 20 wide and a parent at x = 4 give 10 + 2.9 + 4 = 16.9.
  const float offset = std::abs(view.Object().Parent()->Position().x);
  return std::max(distance, PlayFieldCam().ViewSize().x / 2 + kHalfPaintingWithShadow + offset);
}

void Place(const CompRGBPaintingView& view, float x) {
  const Vec3 origin = view.Controller()->origin;
  view.Object().SetLocalPosition({x, origin.y, origin.z});
}

}  // namespace

void PaintingPair::Show(bool show) {
  _solutionSlide.Kill();
  _playerSlide.Kill();
  solution->Object().SetActive(show);
  player->Object().SetActive(show);
}

void PaintingPair::PlaceOutsideScreen() const {
  Place(*solution, -OutOfSight(*solution, gridWidth + kEntranceDistance));
  Place(*player, OutOfSight(*player, gridWidth + kEntranceDistance));
}

void PaintingPair::PlaceAtOrigins() const {
  Place(*solution, solution->Controller()->origin.x);
  Place(*player, player->Controller()->origin.x);
}

Tween PaintingPair::TweenInLevel() {
  // Show ends earlier slides, so it has to come before the new ones start. The views set out from
  // wherever they are, which PlaceOutsideScreen can settle beforehand.
  Show(true);
  Slide(solution->Controller()->origin.x, player->Controller()->origin.x, TweenClock::Manual);
  return _playerSlide;
}

Tween PaintingPair::TweenOutLevel() {
  // The views stay active when they arrive; Show(false) is what hides them.
  Slide(-OutOfSight(*solution, kExitDistance), OutOfSight(*player, kExitDistance),
        TweenClock::Scaled);
  return _playerSlide;
}

void PaintingPair::Slide(float solutionX, float playerX, TweenClock clock) {
  const auto slide = [&](const CompRGBPaintingView& view, float x) {
    return TweenLocalX(view.Object(), x, moveInOutScreenDuration)
        .SetEase(Ease::OutSine)
        .SetClock(clock);
  };
  _solutionSlide = slide(*solution, solutionX);
  _playerSlide = slide(*player, playerX);
}

}  // namespace vlmr::CompositionRedBlueYellow
