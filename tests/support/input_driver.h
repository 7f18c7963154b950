// The player's hands: the input half of GameDriver. Every operation posts device events, as the
// window would, and runs frames until they have been handled.
//
//   game.Use(PointerDevice::Touch);
//   game.Tap("Hud/UndoButton");
//   game.Drag("Wall", game.ScreenPoint("Wall") - Vec2(300, 0));
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/input/input_event.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

enum class PointerDevice { Mouse, Touch };

// Where to point: an object, by itself, by a component or by its path, or a screen point.
struct Spot {
  Spot(const char* path) : where(std::string(path)) {}
  Spot(std::string_view path) : where(std::string(path)) {}
  Spot(std::string path) : where(std::move(path)) {}
  Spot(const SceneObject& object) : where(&object) {}
  Spot(const Component& component) : where(&component.Object()) {}
  Spot(Vec2 point) : where(point) {}
  Spot(float x, float y) : where(Vec2(x, y)) {}

  std::variant<std::string, const SceneObject*, Vec2> where;
};

class InputDriver {
 public:
  virtual ~InputDriver() = default;

  virtual void RunFrames(int count = 1) = 0;
  virtual void RunFor(double seconds) = 0;
  virtual SceneObject& Object(std::string_view path) const = 0;

  // The mouse at first. Change it only between presses.
  void Use(PointerDevice device) { _device = device; }

  // Whatever presses an object picks a point at which the pointer reaches it, the middle if it can.
  // It throws, and says why, when the object is inactive, off screen or covered.
  void Tap(const Spot& spot);
  void Hold(const Spot& spot, double seconds);
  // Rests at the end before it lets go, so that nothing is flung.
  void Drag(const Spot& from, const Spot& to, double seconds = 0.3);
  // Lets go in full motion. The way is in pixels.
  void Swipe(const Spot& from, Vec2 way, double seconds = 0.1);
  // Always with the mouse.
  void Scroll(const Spot& spot, Vec2 notches);

  void Press(const Spot& spot, MouseButton button = MouseButton::Left);
  // In a straight line. Without a press, the mouse hovers and a finger does nothing.
  void MoveTo(const Spot& spot, double seconds = 0);
  void Release();
  bool IsPressing() const { return _pressed.has_value(); }

  void TapKey(Key key, std::initializer_list<Key> modifiers = {});
  void PressKey(Key key) { Send(KeyChanged{key, true}); }
  void ReleaseKey(Key key) { Send(KeyChanged{key, false}); }
  void Type(std::string text) { Send(TextTyped{std::move(text)}); }

  // The box on screen around an object's UI rectangle, or else its collider, its picture, the
  // pictures below it or its position. A world object is seen by the last camera to draw it.
  Rect ScreenRect(const Spot& spot) const;
  Vec2 ScreenPoint(const Spot& spot) const { return ScreenRect(spot).Center(); }
  // Whether Tap would reach it.
  bool CanTap(const Spot& spot) const;
  SceneObject* ObjectAt(Vec2 screenPoint) const;

 private:
  const SceneObject* ObjectOf(const Spot& spot) const;
  std::optional<Vec2> FindPressPoint(const Spot& spot) const;
  Vec2 PressPoint(const Spot& spot) const;
  void PostMove(Vec2 point);
  void Send(InputEvent event);
  void Flush();

  PointerDevice _device = PointerDevice::Mouse;
  std::optional<MouseButton> _pressed;
  Vec2 _position;
};

}  // namespace vlmr
