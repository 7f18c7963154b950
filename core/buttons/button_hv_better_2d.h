// The button of the game's UI kit: it answers the pointer with colour and scale. Set its fields
// before its object is first active, for it then paints its targets in the normal colour.
//
//   auto& button = AddImage(wall, "Icon", Centered({120, 120}),
//   kWhite).Object().Add<ButtonHVBetter2D>(); button.onClick.Connect(*this, [this] { OpenLevel();
//   });
//
// Without a UI rectangle it is selected only by the mouse over its collider, and pressed by keys.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace vlmr {

class BoxCollider2D;
class ButtonHVBetter2D;
class EventTrigger;
class Image;
class RectTransform;
class Renderer;

using ButtonHVEvent = Signal<ButtonHVBetter2D&>;

class ButtonHVBetter2D : public Component, public IMouseOverHandler {
 public:
  enum class EaseType { EaseOut, EaseOutBack };

  // Raised for every button, after its own event.
  struct GlobalEvents {
    ButtonHVEvent onSelectedGlobal, onDeselectedGlobal, onClickGlobal, onPressedGlobal,
        onReleasedGlobal;
  };
  static GlobalEvents& Global();

  ButtonHVEvent onSelected, onDeselected, onClick, onPressed, onReleased;
  Signal<> onPressedQ;

  std::vector<Key> keyInput;  // These press it while it is selected.

  bool applyColor = true;
  // Each defaults to the one on this object. The renderer's material gives the normal colour.
  Handle<Renderer> colorRendererTarget;
  Handle<Image> colorImageTarget;
  Color normalColor = kWhite;
  Color selectedColor{1, 235 / 255.0f, 4 / 255.0f, 1};
  Color pressedColor{0, 1, 0, 1};
  Color nonInteractibleColor{0.5f, 0.5f, 0.5f, 1};
  float colorDuration = 0.1f;  // Unscaled seconds.

  bool applyScale = false;
  Handle<SceneObject> scaleTarget;
  Vec3 normalScale{1}, selectedScale{1}, pressedScale{1};
  float scaleDuration = 0.1f;  // Unscaled seconds.
  EaseType scaleEaseType = EaseType::EaseOut;

  bool resizeGUIBoxCollider = true;
  Vec2 guiBoxColliderPadding;

  bool IsSelected() const { return _isSelected; }
  bool IsPressed() const { return _pressed; }
  bool Interactable() const { return _interactible; }
  void SetInteractable(bool interactable);

  // The responses; none does anything while the button is not interactable. The first two count the
  // sources of selection, and answer only the first to come and the last to go.
  virtual void Deselected();
  virtual void Selected();
  virtual void Pressed();
  virtual void Released();

  // The next release raises no click.
  void CancelClick() { _clicking = false; }
  void ClearListeners();
  void ResizeGUIBoxCollider(BoxCollider2D& boxCollider) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;

 private:
  void FindColorTargets();
  void SourceEntered();
  void SourceLeft();
  void OnPointerDown();
  void OnPointerUp(const PointerEvent& event);
  void ReadKeys();

  void Show(Color color, Vec3 scale);
  void TweenColorTo(Color color);
  void TweenScaleTo(Vec3 scale);
  void ResetColor();
  void ResetScale();

  Handle<RectTransform> _rectTransform;
  Handle<BoxCollider2D> _boxCollider;
  Handle<EventTrigger> _eventTrigger;
  Tween _rendererTween, _imageTween, _scaleTween;
  int _selectedCount = 0;
  int _missedExits = 0;  // Less the missed entries, since it ceased to be interactable.
  bool _interactible = true;
  bool _isSelected = false;
  bool _clicking = false;
  bool _pressed = false;
  bool _released = false;
  bool _vrRunning = false;
};

}  // namespace vlmr
