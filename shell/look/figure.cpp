#include "shell/look/figure.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace vlmr {
namespace {

constexpr float kLegLength = 1.06f;
// Relative to the hip.
constexpr Vec2 kHem{0, -0.1f};
constexpr Vec2 kShoulder{0.03f, 0.98f};
constexpr Vec2 kNeck{0.01f, 1.25f};

using Pose = Figure::Pose;
constexpr float Pose::*kPoseValues[] = {&Pose::stride, &Pose::swing, &Pose::nod, &Pose::lean,
                                        &Pose::lift};

Sprite Part(const std::string& name, Vec2 pivot, float pixelsPerUnit = 200) {
  return Sprite::Load("figure/" + name).WithPivot(pivot).WithPixelsPerUnit(pixelsPerUnit);
}

Sprite Head(FigureHead head) {
  static constexpr const char* kNames[] = {"top_hat", "bun", "beret", "curls", "bob", "cap"};
  return Part(std::string("head_") + kNames[static_cast<int>(head)], {0.5f, 9.0f / 88}, 250);
}

Mat4 Joint(Vec2 position, float degrees) {
  return Compose(Vec3(position, 0), AngleAxis(degrees, {0, 0, 1}), Vec3(1));
}

void DrawPart(DrawList& list, const Sprite& sprite, const Mat4& placement) {
  list.SetTransform(placement);
  list.AddRect(sprite, Rect::FromMinMax(-sprite.pivot * sprite.Size(),
                                        (1.0f - sprite.pivot) * sprite.Size()));
}

// A loop from one pose to the other and back.
AnimationClip Swaying(float seconds, Pose from, Pose to) {
  AnimationClip clip;
  for (const auto value : kPoseValues) {
    clip.Animate(
        "", [value](SceneObject& object, float now) { object.Get<Figure>()->pose.*value = now; },
        Curve::Smooth({{0, from.*value}, {seconds / 2, to.*value}, {seconds, from.*value}}));
  }
  return clip.Looping();
}

AnimationClip Waving() {
  AnimationClip clip = Swaying(0.8f, {.swing = 8, .nod = 4}, {.swing = -22, .nod = 7, .lean = 1});
  return clip.Flip("", {Figure::Arm("wave_in")}, 0.8f);
}

// Puts the arm down. A state without this leaves the arm to a flip-book.
AnimationClip Resting(AnimationClip clip) {
  return clip.Flip("", {Figure::Arm("rest")}, clip.Length());
}

}  // namespace

Sprite Figure::Arm(std::string_view gesture) {
  return Part(std::string("arm_").append(gesture), {36.0f / 116, 1 - 66.0f / 148});
}

std::vector<Sprite> Figure::LookingArms() {
  return {Arm("back"), Arm("rest"), Arm("point"), Arm("point_high")};
}

std::vector<Sprite> Figure::ThinkingArms() {
  return {Arm("chin"), Arm("chin"), Arm("cheek"), Arm("scratch")};
}

Figure::Figure(FigureLook look)
    : SpriteRenderer(Arm("rest")),
      _shadow(Part("shadow", {0.5f, 0.5f})),
      _leg(Part("leg", {0.25f, 1 - 8.0f / 116})),
      _coat(Part("coat", {0.5f, 0})),
      _head(Head(look.head)) {
  SetMaterial(Material::Create(look.coat));
}

void Figure::EaseTo(Pose target) {
  for (const auto value : kPoseValues) {
    TweenValue(*this, pose.*value, target.*value, 0.3f,
               [this, value](float now) { pose.*value = now; });
  }
}

Bounds Figure::LocalBounds() const { return {{-1, -0.1f, 0}, {1, 3.5f, 0}}; }

void Figure::Draw(DrawList& list) {
  const Mat4& ground = Object().LocalToWorld();
  const float hipHeight = kLegLength * std::cos(pose.stride * kDegToRad) + pose.lift;
  const Mat4 body = ground * Joint({0, hipHeight}, pose.lean);

  list.SetMaterial(nullptr);
  DrawPart(list, _shadow, ground);
  DrawPart(list, _leg, ground * Joint({-0.1f, hipHeight}, -pose.stride));
  DrawPart(list, _leg, ground * Joint({0.1f, hipHeight}, pose.stride));
  DrawPart(list, _head, body * Joint(kNeck, pose.nod));
  list.SetMaterial(SharedMaterial().get());
  DrawPart(list, _coat, body * Joint(kHem, 0));
  DrawPart(list, GetSprite(), body * Joint(kShoulder, pose.swing));
}

Figure& AddFigure(SceneObject& object, FigureLook look) {
  Figure& figure = object.Add<Figure>(look);
  object.Add<Animator>()
      .AddState({"Idle", Resting(Swaying(3.6f, {.nod = -2}, {.swing = 3, .nod = 3, .lean = 0.6f}))})
      .AddState({"Walk", Resting(Swaying(1.15f, {.stride = -20, .swing = 16, .lean = -2},
                                         {.stride = 15, .swing = -16, .nod = 2, .lean = -2}))})
      .AddState({"Admire", Swaying(4.4f, {.nod = 4}, {.stride = 2, .nod = 17, .lean = 3})})
      .AddState({"Hop", Swaying(0.7f, {.stride = 5}, {.swing = 14, .nod = 10, .lift = 0.3f})})
      .AddState({"Talk", Resting(Swaying(0.6f, {.swing = 10, .nod = -3}, {.swing = 20, .nod = 5}))})
      .AddState({"Wave", Waving()});
  return figure;
}

}  // namespace vlmr
