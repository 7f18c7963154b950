/*
 * Binds properties of scene objects and renderers to tweens. Each function pairs a getter, read
 * for the start value, with a setter that is called for every new value, and passes both to
 * TweenProperty with the target as owner. That ownership is what lets the lambdas hold the target
 * by reference: the tween ends with it.
 */
#include "engine/animation/tweens.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace vlmr {
namespace {

// Leaves the other two coordinates to whoever else moves the object.
Tween TweenCoordinate(SceneObject& object, Vec3 (SceneObject::*get)() const,
                      void (SceneObject::*set)(Vec3), int axis, float to, float seconds) {
  // Reads the whole point again for every value and replaces one coordinate. Keeping the point
  // from the start would undo what a second tween, say on y, has written since.
  const auto write = [&object, get, set, axis](float value) {
    Vec3 point = (object.*get)();
    point[axis] = value;
    (object.*set)(point);
  };
  return TweenProperty(
      object, [&object, get, axis] { return (object.*get)()[axis]; }, write, to, seconds);
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenProperty(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween TweenX(SceneObject& object, float to, float seconds) {
  return TweenCoordinate(object, &SceneObject::Position, &SceneObject::SetPosition, 0, to, seconds);
}

// Writes all three coordinates with every value, so it overrides a TweenLocalX or TweenLocalY that
// moves the same object earlier in the frame.
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to,
                       seconds);
}

Tween TweenLocalX(SceneObject& object, float to, float seconds) {
  return TweenCoordinate(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, to,
                         seconds);
}

Tween TweenLocalY(SceneObject& object, float to, float seconds) {
  return TweenCoordinate(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, to,
                         seconds);
}

Tween TweenLocalEuler(SceneObject& object, Vec3 degrees, float seconds) {
  return TweenProperty(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, degrees,
                       seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
  return TweenProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

// All four channels move, so the alpha of the given color counts too. To keep the present alpha,
// pass it along in the color.
Tween TweenColor(Renderer& renderer, Color to, float seconds) {
  return TweenProperty(renderer, &Renderer::GetColor, &Renderer::SetColor, to, seconds);
}

// Hands over only the alpha, so a color set by others in the meantime is not written back.
Tween TweenAlpha(Renderer& renderer, float to, float seconds) {
  return TweenProperty(
      renderer, [&renderer] { return renderer.GetColor().a; },
      [&renderer](float alpha) { renderer.SetAlpha(alpha); }, to, seconds);
}

// The name is copied into both lambdas because they are called long after this function has
// returned. They ask the renderer for its material each time and hold no reference to it in
// between.
Tween TweenMaterialFloat(Renderer& renderer, std::string name, float to, float seconds) {
  return TweenProperty(
      renderer, [&renderer, name] { return renderer.OwnMaterial().GetFloat(name); },
      [&renderer, name](float value) { renderer.OwnMaterial().SetFloat(name, value); }, to,
      seconds);
}

Tween TweenMaterialColor(Renderer& renderer, std::string name, Color to, float seconds) {
  return TweenProperty(
      renderer, [&renderer, name] { return renderer.OwnMaterial().GetColor(name); },
      [&renderer, name](Color value) { renderer.OwnMaterial().SetColor(name, value); }, to,
      seconds);
}

}  // namespace vlmr
