/*
 * Turns pointer, mouse-over and key input into one set of button states, and shows each state by
 * tweening colour and scale. Entries and exits from several sources feed _selectedCount, so the
 * button is selected while at least one source is on it. A press needs a selection, and a click is
 * a release while _clicking still holds. Enabling connects the pointer events, and disabling drops
 * them and puts state and look back.
 */
#include "core/buttons/button_hv_better_2d.h"

#include "engine/animation/tweens.h"
#include "engine/base/log.h"
#include "engine/input/collider.h"
#include "engine/input/event_trigger.h"
#include "engine/input/input.h"
#include "engine/platform/desktop.h"
#include "engine/ui/image.h"

namespace vlmr {
namespace {

Ease ToEase(ButtonHVBetter2D::EaseType type) {
  switch (type) {
    case ButtonHVBetter2D::EaseType::EaseOut: return Ease::OutQuint;
    case ButtonHVBetter2D::EaseType::EaseOutBack: return Ease::OutBack;
  }
  return Ease::Linear;
}

}  // namespace

ButtonHVBetter2D::GlobalEvents& ButtonHVBetter2D::Global() { return Service<GlobalEvents>(); }

void ButtonHVBetter2D::SetInteractable(bool interactable) {
  _interactible = interactable;
  if (!interactable) {
    ResetScale();
    TweenColorTo(nonInteractibleColor);
    return;
  }
  ResetColor();
  // A pointer that left in the meantime must not keep the button selected for good.
  if (const int missed = std::exchange(_missedExits, 0); missed > 0) {
    // With a count of 1 and one missed exit the count becomes 0 and the state is cleared. A
    // pointer that left and came back balances to 0 missed exits, and nothing changes.
    _selectedCount = std::max(0, _selectedCount - missed);
    if (_selectedCount == 0) _isSelected = _pressed = _clicking = false;
  }
}

void ButtonHVBetter2D::Deselected() {
  if (!_interactible) return;
  // The floor at 0 protects the next entry: from -1 it would raise the count only to 0, where
  // Pressed refuses.
  _selectedCount = std::max(0, _selectedCount - 1);
  if (_selectedCount > 0) return;
  _clicking = false;
  Show(normalColor, normalScale);
  if (Service<Desktop>().isMobile) return;
  onDeselected.Emit(*this);
  Global().onDeselectedGlobal.Emit(*this);
  _isSelected = false;
}

void ButtonHVBetter2D::Selected() {
  // Later sources are counted here though they go no further, so two entries need two exits.
  if (!_interactible || _selectedCount++ > 0) return;
  _pressed = _released = _clicking = false;
  Show(selectedColor, selectedScale);
  onSelected.Emit(*this);
  Global().onSelectedGlobal.Emit(*this);
  _isSelected = true;
}

void ButtonHVBetter2D::Pressed() {
  // A second press before the release is ignored, for instance from another key.
  if (!_interactible || _selectedCount <= 0 || _pressed) return;
  _pressed = _clicking = true;
  _released = false;
  Show(pressedColor, pressedScale);
  onPressed.Emit(*this);
  onPressedQ.Emit();
  Global().onPressedGlobal.Emit(*this);
}

void ButtonHVBetter2D::Released() {
  if (!_interactible || _released) return;
  _pressed = false;
  _released = true;
  // If the pointer has already left, Deselected has set the normal look, and this must not bring
  // the selected one back.
  if (_selectedCount != 0) Show(selectedColor, selectedScale);
  LogInfo("[ButtonHVBetter2D] Released");
  // Leaving or CancelClick clears _clicking, so such a release raises onReleased without a click.
  if (_clicking) {
    LogInfo("[ButtonHVBetter2D] Click");
    onClick.Emit(*this);
    Global().onClickGlobal.Emit(*this);
  }
  _clicking = false;
  onReleased.Emit(*this);
  Global().onReleasedGlobal.Emit(*this);
}

void ButtonHVBetter2D::ClearListeners() {
  // The listeners of the shared Global() events stay connected.
  for (ButtonHVEvent* event : {&onSelected, &onDeselected, &onClick, &onPressed, &onReleased}) {
    event->DisconnectAll();
  }
  onPressedQ.DisconnectAll();
}

void ButtonHVBetter2D::ResizeGUIBoxCollider(BoxCollider2D& boxCollider) const {
  if (!resizeGUIBoxCollider || !_rectTransform) return;
  const Vec2 pivot = _rectTransform->Pivot();
  boxCollider.size = _rectTransform->Size() + guiBoxColliderPadding;
  // Moves the box's centre from the pivot to the middle of the rectangle. A width of 100 with a
  // padding of 20 gives 120; a pivot x of 0 then gives 120 * (1 - 0.5) = 60, and a pivot of 0.5
  // gives 0.
  boxCollider.offset =
      boxCollider.size * (Vec2(std::abs(pivot.x - 1), std::abs(pivot.y - 1)) - 0.5f);
}

void ButtonHVBetter2D::OnCreate() {
  _rectTransform = Object().Get<RectTransform>();
  FindColorTargets();
  if (!_rectTransform) return;
  _boxCollider = Object().Get<BoxCollider2D>();
  if (!_boxCollider) {
    // For mouse-over alone. The canvas does the hitting, since it knows of masks and groups.
    _boxCollider = Object().Add<BoxCollider2D>();
    _boxCollider->takesPointer = false;
  }
  ResizeGUIBoxCollider(*_boxCollider);
  _eventTrigger = Object().GetOrAdd<EventTrigger>();
}

void ButtonHVBetter2D::FindColorTargets() {
  if (!colorImageTarget) colorImageTarget = Object().Get<Image>();
  if (!colorRendererTarget && !_rectTransform) colorRendererTarget = Object().Get<Renderer>();
  // Must be read before ResetColor first paints, or the default normalColor would replace the
  // material's own.
  if (colorRendererTarget && applyColor)
    normalColor = colorRendererTarget->OwnMaterial().GetColor();
}

void ButtonHVBetter2D::OnEnable() {
  ResetColor();
  if (!_interactible) TweenColorTo(nonInteractibleColor);
  if (!_eventTrigger) return;
  _eventTrigger->On(PointerEventType::Down).Connect(*this, &ButtonHVBetter2D::OnPointerDown);
  _eventTrigger->On(PointerEventType::Up).Connect(*this, &ButtonHVBetter2D::OnPointerUp);
  _eventTrigger->On(PointerEventType::Enter).Connect(*this, &ButtonHVBetter2D::SourceEntered);
  _eventTrigger->On(PointerEventType::Exit).Connect(*this, &ButtonHVBetter2D::SourceLeft);
}

void ButtonHVBetter2D::OnDisable() {
  if (_pressed || _clicking || _selectedCount > 0) {
    // Deselected answers only when the count reaches 0, so with 2 sources a single call would
    // otherwise raise nothing.
    _selectedCount = std::min(_selectedCount, 1);  // All sources go at once.
    Deselected();
  }
  // Cleared by hand as well, because Deselected returns early when the button is not interactable.
  _released = _clicking = _pressed = false;
  _selectedCount = _missedExits = 0;
  // Deselected may just have started tweens; the resets stop them and set the normal look at once.
  ResetColor();
  ResetScale();
  if (!_eventTrigger) return;
  using enum PointerEventType;
  for (const PointerEventType type : {Down, Up, Enter, Exit}) {
    _eventTrigger->On(type).Disconnect(*this);
  }
}

void ButtonHVBetter2D::Update() {
  if (_boxCollider) ResizeGUIBoxCollider(*_boxCollider);
  _vrRunning = Service<Desktop>().IsHeadsetActive();
  if (_selectedCount > 0) ReadKeys();
}

void ButtonHVBetter2D::ReadKeys() {
  for (const Key key : keyInput) {
    if (TheInput().WasPressed(key)) {
      // A listener called for an earlier key may have deselected or disabled the button.
      if (_selectedCount == 0) return;
      Pressed();
    }
    if (TheInput().WasReleased(key)) Released();
  }
}

void ButtonHVBetter2D::OnMouseEnter() {
  if (!Service<Desktop>().isMobile && !_vrRunning) SourceEntered();
}

void ButtonHVBetter2D::OnMouseExit() {
  if (!_vrRunning) SourceLeft();
}

void ButtonHVBetter2D::SourceEntered() {
  // Selected ignores this entry, so it is noted as minus one missed exit for SetInteractable to
  // settle.
  if (!_interactible) --_missedExits;
  Selected();
}

void ButtonHVBetter2D::SourceLeft() {
  if (!_interactible) ++_missedExits;
  Deselected();
}

void ButtonHVBetter2D::OnPointerDown() {
  LogInfo("[ButtonHVBetter2D] Pressed");
  // The mouse may have come while the button was not listening.
  if (_selectedCount == 0) Selected();
  Pressed();
}

void ButtonHVBetter2D::OnPointerUp(const PointerEvent& event) {
  // Must come before Released, which raises the click if _clicking is still set.
  if (!event.canClick) CancelClick();
  Released();
}

void ButtonHVBetter2D::Show(Color color, Vec3 scale) {
  TweenColorTo(color);
  TweenScaleTo(scale);
}

void ButtonHVBetter2D::TweenColorTo(Color color) {
  if (!applyColor) return;
  // The running tween is killed first, so that two never drive the same colour. Unscaled time lets
  // the button respond while the game's time stands still.
  const auto replace = [](Tween& running, const Tween& next) {
    running.Kill();
    running = next.SetEase(Ease::Linear).SetClock(TweenClock::Unscaled);
  };
  if (colorRendererTarget) {
    replace(_rendererTween,
            TweenMaterialColor(*colorRendererTarget, "_Color", color, colorDuration));
  }
  if (colorImageTarget) replace(_imageTween, TweenColor(*colorImageTarget, color, colorDuration));
}

void ButtonHVBetter2D::TweenScaleTo(Vec3 scale) {
  if (!applyScale || !scaleTarget) return;
  _scaleTween.Kill();
  _scaleTween = TweenScale(*scaleTarget, scale, scaleDuration)
                    .SetEase(ToEase(scaleEaseType))
                    .SetClock(TweenClock::Unscaled);
}

void ButtonHVBetter2D::ResetColor() {
  if (!applyColor) return;
  // A tween left running would overwrite the colour set below.
  _rendererTween.Kill();
  _imageTween.Kill();
  if (colorRendererTarget) colorRendererTarget->OwnMaterial().SetColor(normalColor);
  if (colorImageTarget) colorImageTarget->SetColor(normalColor);
}

void ButtonHVBetter2D::ResetScale() {
  if (!applyScale || !scaleTarget) return;
  _scaleTween.Kill();
  scaleTarget->SetLocalScale(normalScale);
}

}  // namespace vlmr
