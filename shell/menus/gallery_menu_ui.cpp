/*
 * Slides the wall in and out and reports each stage to listeners. ShowMenu and HideMenu drop
 * requests that the state makes pointless; Transition sets the state, tells the listeners, moves
 * the objects and reaches Finish, either at once or through a routine that waits for the slide.
 * Each transition takes a number from _transitions and compares it after calling out, so one that
 * a listener has started takes over from the one that called it.
 */
#include "shell/menus/gallery_menu_ui.h"

#include "core/widgets/my_scroll.h"
#include "engine/animation/tweens.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "shell/audio/music_player.h"

namespace vlmr {
namespace {

void TellMusicPlayer(bool opening) {
  // Hiding needs no instance; showing is skipped when the world holds no music player.
  if (!opening) return MusicPlayer::HideMenu();
  if (auto* music = TheWorld().Find<MusicPlayer>()) music->ShowMenu();
}

}  // namespace

GalleryMenuUI::GalleryMenuUI(Button& showMenuButton, Button& hideMenuButton,
                             SceneObject& paintingContainer, MyScroll& scrollView)
    : _showMenuButton(showMenuButton),
      _hideMenuButton(hideMenuButton),
      _paintingContainer(paintingContainer),
      _scrollView(scrollView) {}

void GalleryMenuUI::OnEnable() {
  _showMenuButton->clicked.Connect(*this, [this] { ShowMenu(); });
  _hideMenuButton->clicked.Connect(*this, [this] { HideMenu(); });
  _galleryMenuState = GalleryMenuState::Closed;
}

void GalleryMenuUI::OnDisable() {
  // DisconnectAll drops every listener of the button, not just the one from OnEnable.
  if (_showMenuButton) _showMenuButton->clicked.DisconnectAll();
  if (_hideMenuButton) _hideMenuButton->clicked.DisconnectAll();
}

bool GalleryMenuUI::IsOpen() const {
  return _galleryMenuState == GalleryMenuState::Open ||
         _galleryMenuState == GalleryMenuState::Opening;
}

// Without force, a request made while the wall is open or opening is dropped whole: neither of its
// actions runs.
void GalleryMenuUI::ShowMenu(bool force, bool animated, Action onStartAction,
                             Action onCompleteAction) {
  if (force || IsClosed()) Transition(true, animated, onStartAction, std::move(onCompleteAction));
}

void GalleryMenuUI::HideMenu(bool force, bool animated, Action onStartAction,
                             Action onCompleteAction) {
  if (force || IsOpen()) Transition(false, animated, onStartAction, std::move(onCompleteAction));
}

void GalleryMenuUI::Transition(bool opening, bool animated, const Action& onStart,
                               Action onComplete) {
  // If this is transition 5 and a start listener begins another, the counter stands at 6 and the
  // check below ends number 5 before it slides or plays anything.
  const int transition = ++_transitions;
  _ending.Stop();
  _galleryMenuState = opening ? GalleryMenuState::Opening : GalleryMenuState::Closing;
  if (opening) ActivateSlidingObjects(true);  // Listeners may start routines on the wall.
  (opening ? OnOpenStart : OnCloseStart).Emit();
  if (onStart) onStart();
  if (transition != _transitions) return;

  const float seconds = animated ? OpenCloseDuration : 0;
  Slide(opening ? ShowPos : HidePos, seconds);
  // A transition without animation is silent and leaves the music player alone.
  if (animated) {
    TellMusicPlayer(opening);
    PlayOneShot(opening ? ShowMenuSFX : HideMenuSFX);
  }
  // Goes by the seconds, not by the flag: an animated transition with a duration of 0 also ends
  // within this call.
  if (seconds > 0) {
    _ending = StartRoutine(FinishAfter(seconds, opening, std::move(onComplete)));
  } else {
    Finish(opening, onComplete);
  }
}

void GalleryMenuUI::Slide(Vec2 to, float seconds) {
  // Old tweens go first, even for an immediate placement, or they would keep moving the objects
  // away from it.
  for (const Tween& slide : _slides) slide.Kill();
  _slides.clear();
  for (const auto& rect : ObjectsToOpenCloseAnimate) {
    if (!rect) continue;
    if (seconds > 0) {
      _slides.push_back(TweenAnchoredPosition(*rect, to, seconds));
    } else {
      rect->SetAnchoredPosition(to);
    }
  }
}

Task<> GalleryMenuUI::FinishAfter(float seconds, bool opening, Action onComplete) {
  co_await WaitSeconds(seconds);
  Finish(opening, onComplete);
}

void GalleryMenuUI::Finish(bool opening, const Action& onComplete) {
  // The state stays Opening or Closing while the end listeners run. If one of them starts a new
  // transition, state and visibility are left to that one; otherwise a wall reopened from its
  // closing action would be marked Closed and switched off.
  const int transition = _transitions;
  Slide(opening ? ShowPos : HidePos, 0);  // The window may have been resized on the way.
  (opening ? OnOpenEnd : OnCloseEnd).Emit();
  if (onComplete) onComplete();
  if (transition != _transitions) return;
  _galleryMenuState = opening ? GalleryMenuState::Open : GalleryMenuState::Closed;
  if (!opening) ActivateSlidingObjects(false);
}

void GalleryMenuUI::ActivateSlidingObjects(bool active) {
  for (const auto& rect : ObjectsToOpenCloseAnimate) {
    if (rect) rect->Object().SetActive(active);
  }
}

void GalleryMenuUI::SmoothScrollToChild(const SceneObject& container, int childIndex,
                                        float duration) {
  UpdateLayout();  // The wall may have been filled or shown in this very frame.
  _scrollView->SmoothScrollToChild(container, childIndex, duration);
}

void GalleryMenuUI::ClearPaintings() {
  // Detaching is what shrinks the count and lets the loop end, whenever Destroy takes effect.
  while (_paintingContainer->ChildCount() > 0) {
    SceneObject& last = *_paintingContainer->Children().back();
    last.SetActive(false);
    last.SetParent(nullptr);
    last.Destroy();
  }
}

SceneObject& GalleryMenuUI::AddRoomFiller(std::string name, float less) {
  RectTransform& filler = AddRect(*_paintingContainer, std::move(name), Centered({0, 0}));
  RectTransform& wall = *_scrollView->canvasRect;
  // The row puts its spacing between the filler and its neighbour, so that comes off as well. On a
  // wall 1920 wide, with a spacing of 64 and 150 given, the filler gets 960 - 214 = 746; where the
  // half is too small for that, it gets 0.
  less += _paintingContainer->Get<Row>()->Style().spacing;
  const auto fit = [&filler, &wall, less] {
    filler.SetSize(kHorizontal, std::max(wall.Width() / 2 - less, 0.0f));
  };
  fit();
  wall.resized.Connect(filler, fit);
  return filler.Object();
}

void GalleryMenuUI::ShowHideMenuButton(bool show) { _hideMenuButton->Object().SetActive(show); }

Vec3 GalleryMenuUI::GetShowMenuButtonPosition() const {
  return RectOf(*_showMenuButton).WorldCenter();
}

}  // namespace vlmr
