/*
 * Scales and centres a painting on the canvas and animates the change from one level to the next.
 * SeeOff copies the look and pose of the live shapes, so it has to run before they are replaced,
 * and Present runs once the new ones exist. Both directions use DriftOf: a shape arrives from one
 * drift behind its place and leaves by one drift ahead, so the movement goes on the same way.
 */
#include "galleries/suprematism/view/easel.h"

#include "engine/animation/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "galleries/suprematism/view/ostrelin_painting.h"
#include "shell/look/room.h"

namespace vlmr::ORMSK {
namespace {

constexpr int kCanvasOrder = -10;
// The share of the canvas's side that a painting takes; a lone shape wants more air around it.
constexpr float kFill = 0.85f;
constexpr float kLoneFill = 0.52f;
constexpr float kFingertip = 0.66f;  // World units; as wide as a button on the screen.

// With kFill the longer side takes 0.85 * 5.6 = 4.76 units and leaves a margin of 0.42 on either
// side. A larger kFill or kDrift can carry shapes over the canvas's edge.
constexpr float kDrift = 0.4f;  // World units; no more than the canvas's margin.
constexpr float kLeaveSeconds = 0.35f;
constexpr float kArriveDelay = 0.25f;
constexpr float kArriveSeconds = 0.55f;
constexpr float kStagger = 0.04f;

const MeshRenderer& RendererOf(const SprShape& shape) {
  return *shape.Object().Get<MeshRenderer>();
}

// Of the shapes below an object, in the units of that object.
Bounds BoundsWithin(const SceneObject& object) {
  // Starts from the first vertex, not from zero, which would pull the origin into the bounds.
  // Going through the world and back cancels the object's own scale and position, so what an
  // earlier level set there does not matter. Without shapes, a unit box keeps Present from
  // dividing by zero.
  std::optional<Bounds> bounds;
  for (const SprShape* shape : object.GetAllInChildren<SprShape>()) {
    for (const Vec3& vertex : RendererOf(*shape).GetMesh()->Vertices()) {
      const Vec3 point = object.ToLocal(shape->Object().ToWorld(vertex));
      if (!bounds) bounds = Bounds{point, point};
      bounds->Include(point);
    }
  }
  return bounds.value_or(Bounds{Vec3(0), Vec3(1)});
}

// Along the shape's longer side, upwards, in the world.
Vec3 DriftOf(const SprShape& shape) {
  // A shape of 3 by 1 drifts along x, one of 1 by 3 or a square along y. The axis is turned by the
  // parent's rotation alone, so a turn of the shape itself does not change it. A way that points
  // down is reversed.
  const Vec3 size = RendererOf(shape).LocalBounds().Size() * shape.Object().WorldScale();
  const Vec3 way = shape.Object().Parent()->Rotation() * Vec3(size.x > size.y, size.x <= size.y, 0);
  return way * (way.y < 0 ? -kDrift : kDrift);
}

void WidenForFingers(SprShape& shape) {
  const Vec2 size = RendererOf(shape).LocalBounds().Size();
  // The fingertip is converted to the shape's own units: at a world scale of 2, 0.66 becomes 0.33,
  // so a side of 0.2 is widened to 0.33 and one of 0.5 stays.
  const Vec3 least = kFingertip / shape.Object().WorldScale();
  shape.SetReach({std::max(size.x, least.x), std::max(size.y, least.y)});
}

// The pivot moves, so that the shape is free to turn meanwhile.
void GlideIn(SprShape& shape) {
  // Shapes follow each other by index: number 5 starts after 0.25 + 5 * 0.04 = 0.45 seconds.
  const float delay = kArriveDelay + kStagger * static_cast<float>(shape.ShapeIndex);
  SceneObject& pivot = *shape.Object().Parent();
  // The drift is a world vector but the tween is a local one, so the start is converted into the
  // units of the pivot's parent.
  const Vec3 start = pivot.Parent()->ToLocal(pivot.Position() - DriftOf(shape));
  TweenLocalPosition(pivot, pivot.LocalPosition(), kArriveSeconds)
      .From(start)
      .SetDelay(delay)
      .SetEase(Ease::OutCubic);
  TweenAlpha(*shape.Object().Get<MeshRenderer>(), 1, kArriveSeconds / 2).From(0).SetDelay(delay);
}

void LeaveFadingCopy(const SprShape& shape) {
  const MeshRenderer& original = RendererOf(shape);
  SceneObject& copy = CreateObject("FadingShape");
  copy.SetPosition(shape.Object().Position());
  copy.SetRotation(shape.Object().Rotation());
  // The copy has no parent, so the world scale serves as its local one. It does not depend on the
  // painting, which may be cleared while the copy fades, and it destroys itself when the fade
  // ends.
  copy.SetLocalScale(shape.Object().WorldScale());
  auto& renderer = copy.Add<MeshRenderer>(original.GetMesh());
  renderer.SetMaterials({original.SharedMaterial(kFrontFace), original.SharedMaterial(kBackFace)});
  renderer.SetColor(original.GetColor());
  TweenPosition(copy, DriftOf(shape), kLeaveSeconds).Relative().SetEase(Ease::InQuad);
  TweenAlpha(renderer, 0, kLeaveSeconds).SetEase(Ease::InQuad).OnComplete([&copy] {
    copy.Destroy();
  });
}

}  // namespace

void Easel::OnCreate() {
  AddHangingShadow(Object(), Vec2(kSide), kCanvasOrder);
  Object().Add<SpriteRenderer>(Vec2(kSide), palette::kCanvas).SetSortingOrder(kCanvasOrder);
}

void Easel::Present(OstrelinPainting& painting) const {
  const Bounds bounds = BoundsWithin(painting.Object());
  const float fill = painting.Shapes.size() == 1 ? kLoneFill : kFill;
  const float scale = fill * kSide / std::max(bounds.Size().x, bounds.Size().y);
  // The scale comes before the loop below, because WidenForFingers and DriftOf read world scales.
  // The bounds are in unscaled units, so their centre is multiplied by the scale to bring it onto
  // the easel's middle.
  painting.Object().SetLocalScale(Vec3(scale));
  painting.Object().SetPosition(Object().Position() - bounds.Center() * scale);
  for (const auto& shape : painting.Shapes) {
    WidenForFingers(*shape);
    GlideIn(*shape);
  }
}

void Easel::SeeOff(const OstrelinPainting& painting) const {
  for (const auto& shape : painting.Shapes) LeaveFadingCopy(*shape);
}

}  // namespace vlmr::ORMSK
