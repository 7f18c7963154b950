// Curves that drive properties of an object and its descendants, found by name. A clip holds no
// object itself, so one clip serves any number of them.
//
//   AnimationClip wave = AnimationClip().Looping()
//       .Animate("Arm", animated::RotationZ, Curve::Smooth({{0, -20}, {0.4f, 20}, {0.8f, -20}}));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"

namespace vlmr {

class SceneObject;

// The usual properties. Positions and angles are local; any other function of this shape serves
// too.
namespace animated {
void X(SceneObject& object, float value);
void Y(SceneObject& object, float value);
void RotationZ(SceneObject& object, float degrees);
void Scale(SceneObject& object, float value);
void ScaleX(SceneObject& object, float value);
void ScaleY(SceneObject& object, float value);
// Of the object's canvas group, or else of its renderer.
void Alpha(SceneObject& object, float value);
// Active from 0.5 up.
void Active(SceneObject& object, float value);
}  // namespace animated

class AnimationClip {
 public:
  using Property = std::function<void(SceneObject&, float)>;

  // The path is as for SceneObject::Find; "" is the animated object itself.
  AnimationClip& Animate(std::string path, Property property, Curve curve);
  // Shows the sprites in turn on the object's sprite renderer or image.
  AnimationClip& Flip(std::string path, std::vector<Sprite> sprites, float secondsEach);
  AnimationClip& Looping();

  bool IsEmpty() const { return _channels.empty(); }
  bool IsLooping() const { return _looping; }
  // Seconds up to its last key.
  float Length() const { return _length; }
  // Poses the object. Past the end a looping clip goes round and any other holds. A path that
  // names nothing is passed over.
  void Sample(SceneObject& root, double time) const;

 private:
  struct Channel {
    std::string path;
    Property property;
    Curve curve;
  };

  std::vector<Channel> _channels;
  float _length = 0;
  bool _looping = false;
};

}  // namespace vlmr
