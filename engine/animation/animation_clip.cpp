/*
 * Stores curves, each with a path and a setter function, and poses a hierarchy from them at a
 * given time. Animate and Flip add channels and lengthen the clip; Sample wraps the time, finds
 * each channel's object under the root and hands the curve's value to the setter. Sampling changes
 * nothing in the clip, so the caller keeps the time.
 */
#include "engine/animation/animation_clip.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace vlmr {
namespace {

// Takes the vector by value, so the setters below change one component and write the other two
// back as they were.
Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

void ShowSprite(SceneObject& object, const Sprite& sprite) {
  if (auto* renderer = object.Get<SpriteRenderer>()) renderer->SetSprite(sprite);
  if (auto* image = object.Get<Image>()) image->SetSprite(sprite);
}

}  // namespace

void animated::X(SceneObject& object, float value) {
  object.SetLocalPosition(With(object.LocalPosition(), 0, value));
}

void animated::Y(SceneObject& object, float value) {
  object.SetLocalPosition(With(object.LocalPosition(), 1, value));
}

void animated::RotationZ(SceneObject& object, float degrees) {
  object.SetLocalEuler(With(object.LocalEuler(), 2, degrees));
}

void animated::Scale(SceneObject& object, float value) { object.SetLocalScale(Vec3(value)); }

void animated::ScaleX(SceneObject& object, float value) {
  object.SetLocalScale(With(object.LocalScale(), 0, value));
}

void animated::ScaleY(SceneObject& object, float value) {
  object.SetLocalScale(With(object.LocalScale(), 1, value));
}

void animated::Alpha(SceneObject& object, float value) {
  // A canvas group takes precedence, and the object's own renderer is then left alone.
  if (auto* group = object.Get<CanvasGroup>()) return group->SetAlpha(value);
  if (auto* renderer = object.Get<Renderer>()) renderer->SetAlpha(value);
}

void animated::Active(SceneObject& object, float value) { object.SetActive(value >= 0.5f); }

AnimationClip& AnimationClip::Animate(std::string path, Property property, Curve curve) {
  curve.Validate();
  // The longest curve sets the length, and with it the period of a looping clip.
  _length = std::max(_length, curve.Duration());
  _channels.push_back({std::move(path), std::move(property), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Flip(std::string path, std::vector<Sprite> sprites,
                                   float secondsEach) {
  if (sprites.empty()) return *this;
  // Must be read before the sprites are moved into the lambda, which leaves the vector
  // unspecified.
  const auto count = static_cast<float>(sprites.size());
  auto show = [sprites = std::move(sprites)](SceneObject& object, float index) {
    // At the last key the index equals the number of sprites, one too many, so it is held at the
    // last sprite.
    ShowSprite(object, sprites[std::min<std::size_t>(FloorToInt(index), sprites.size() - 1)]);
  };
  // The curve climbs by one for each sprite: three sprites of 0.1 seconds run from 0 to 3 in 0.3
  // seconds, and 0.15 seconds gives 1.5, the second sprite.
  return Animate(std::move(path), std::move(show),
                 Curve::Linear({{0, 0}, {count * secondsEach, count}}));
}

AnimationClip& AnimationClip::Looping() {
  _looping = true;
  return *this;
}

void AnimationClip::Sample(SceneObject& root, double time) const {
  // Removes whole rounds: with a length of 0.8, a time of 2.0 becomes 0.4, and -0.2 becomes 0.6.
  // The length check avoids dividing by zero. This is done in double, so a long-running time keeps
  // its precision until the cast to float.
  if (_looping && _length > 0) time -= std::floor(time / _length) * _length;
  for (const Channel& channel : _channels) {
    SceneObject* object = channel.path.empty() ? &root : root.Find(channel.path);
    if (object) channel.property(*object, channel.curve.Evaluate(static_cast<float>(time)));
  }
}

}  // namespace vlmr
