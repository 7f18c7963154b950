/*
 * Moves a glove with the pointer, shrinks it on a press and hides it when the pointer rests.
 * LateUpdate reads the input and hands position and clicks to the HVCursor, whose signals
 * AddHandCursor has connected to the hand.
 */
#include "shell/menus/hand_cursor.h"

#include "core/buttons/hv_cursor.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "shell/look/widgets.h"
#include "shell/save/global_game_settings.h"

namespace vlmr {
namespace {

constexpr float kGloveScale = 64;
constexpr float kPressedScale = 0.8f;
constexpr float kRecoveryPerSecond = 1.5f;

}  // namespace

HandCursor::HandCursor(HVCursor& cursor, SceneObject& hand) : _cursor(cursor), _hand(hand) {}

void HandCursor::OnCreate() {
  GlobalGameSettings::Instance().HandCursorEnabled.Follow(
      *this, [this](bool enabled) { EnableHandCursor(enabled); });
}

void HandCursor::EnableHandCursor(bool enabled) {
  _inUse = enabled;
  // Switching on leaves the hand to LateUpdate, which decides each frame whether it shows.
  if (!enabled) _hand->SetActive(false);
  TheInput().SetCursorVisible(!enabled);
}

void HandCursor::LateUpdate() {
  if (!_inUse) return;
  const Input& input = TheInput();
  const Vec2 position = input.PointerPosition();
  const bool down = input.Primary().held || input.Primary().pressed;
  // The exchange stands before the test of the button, so the last position is stored while it is
  // down too.
  const bool still = std::exchange(_lastPosition, position) == position && !down;
  _stillSeconds = still ? _stillSeconds + Time().UnscaledDelta() : 0;
  const bool rested = timeBeforeCursorHide && _stillSeconds >= *timeBeforeCursorHide;
  // Without a mouse, as on a touch screen, the hand shows only during a press.
  _hand->SetActive((input.IsMousePresent() || down) && !rested);

  // Growing back from 0.8 to 1 takes about 0.13 seconds.
  const float scale = _hand->LocalScale().x + kRecoveryPerSecond * Time().UnscaledDelta();
  _hand->SetLocalScale(Vec3(std::min(scale, 1.0f)));
  _cursor->SetCursorPosition({position, 0});
  if (down) _cursor->OnMouseLeftClick();
}

HandCursor& AddHandCursor(SceneObject& canvas) {
  SceneObject& hand = canvas.AddChild("HandCursor");
  hand.SetActive(false);
  SceneObject& glove = hand.AddChild("Glove");
  glove.Add<SpriteRenderer>(HandSprite("glove"));
  glove.SetLocalScale(Vec3(kGloveScale));
  glove.SetLocalEuler({0, 0, 18});

  auto& cursor = canvas.Add<HVCursor>();
  cursor.onSetPosition.Connect(hand, &SceneObject::SetPosition);
  cursor.onClickEvent.Connect(hand, [&hand] { hand.SetLocalScale(Vec3(kPressedScale)); });
  // On the canvas, since the hand itself is inactive at times and could not bring itself back.
  return canvas.Add<HandCursor>(cursor, hand);
}

}  // namespace vlmr
