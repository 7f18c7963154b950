// The wall that slides over a gallery, on which the gallery hangs its paintings in a row. Its
// buttons are "ShowMenuButton" and "HideMenuButton".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"

namespace vlmr {

class Button;
class MyScroll;
class RectTransform;

enum class GalleryMenuState { Open, Opening, Closed, Closing };

class GalleryMenuUI final : public Component {
 public:
  using Action = std::function<void()>;

  GalleryMenuUI(Button& showMenuButton, Button& hideMenuButton, SceneObject& paintingContainer,
                MyScroll& scrollView);

  // A new transition supersedes a running one, whose end is then never reported.
  void ShowMenu(bool force = false, bool animated = true, Action onStartAction = {},
                Action onCompleteAction = {});
  void HideMenu(bool force = false, bool animated = true, Action onStartAction = {},
                Action onCompleteAction = {});
  GalleryMenuState State() const { return _galleryMenuState; }
  // Each is true from the start of its transition.
  bool IsOpen() const;
  bool IsClosed() const { return !IsOpen(); }

  MyScroll& GetScrollView() const { return *_scrollView; }
  // Carries a Row, which keeps its children's sizes and centres them on the pictures' midline.
  SceneObject& GetPaintingContainer() const { return *_paintingContainer; }
  void SmoothScrollToChild(const SceneObject& container, int childIndex, float duration);
  // Destroys what hangs on the wall; the container is empty at once.
  void ClearPaintings();
  // A new last child of the container: half the wall's width, less the row's spacing and the given
  // length, at every size of the window.
  SceneObject& AddRoomFiller(std::string name, float less);

  void ShowHideMenuButton(bool show);
  // On an overlay, so x and y are screen pixels: Camera::ScreenToPlane gives a point in the scene.
  Vec3 GetShowMenuButtonPosition() const;

  void OnEnable() override;
  void OnDisable() override;

  Signal<> OnOpenStart, OnOpenEnd, OnCloseStart, OnCloseEnd;

  std::vector<Handle<RectTransform>> ObjectsToOpenCloseAnimate;
  Vec2 ShowPos{0, 0};
  Vec2 HidePos{0, 0};
  std::string ShowMenuSFX, HideMenuSFX;
  // Seconds.
  float OpenCloseDuration = 0.5f;
  float FirstOpenSmoothScrollDuration = 1.6f;
  float SmoothScrollDurationOnLoad = 0.3f;
  float NormalSmoothScrollDuration = 0.8f;

 private:
  void Transition(bool opening, bool animated, const Action& onStart, Action onComplete);
  void Slide(Vec2 to, float seconds);
  Task<> FinishAfter(float seconds, bool opening, Action onComplete);
  void Finish(bool opening, const Action& onComplete);
  void ActivateSlidingObjects(bool active);

  Handle<Button> _showMenuButton, _hideMenuButton;
  Handle<SceneObject> _paintingContainer;
  Handle<MyScroll> _scrollView;
  GalleryMenuState _galleryMenuState = GalleryMenuState::Closed;
  int _transitions = 0;  // Tells a transition that a listener has started another.
  Routine _ending;
  std::vector<Tween> _slides;
};

}  // namespace vlmr
