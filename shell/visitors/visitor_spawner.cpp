/*
 * Fills the part of the wall in view with visitors of random kind, pace and place. SpawnCharacters
 * starts a routine that waits until the wall is nearly still, removes the former visitors, makes
 * new ones and then puts them in drawing order. A visitor's height on the floor doubles as its
 * depth, which decides both its scale and its place in that order. AddVisitors sets up the spawner
 * with one template for each kind of head.
 */
#include "shell/visitors/visitor_spawner.h"

#include <algorithm>

#include "core/helpers/list_extensions.h"
#include "core/helpers/scene_object_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "shell/look/figure.h"
#include "shell/visitors/visitor_behaviour.h"

namespace vlmr {
namespace {

constexpr float kSpawnDelay = 0.5f;
constexpr float kAtRest = 150;  // The most that a wall at rest moves during that delay.
constexpr float kFadeSeconds = 0.4f;

Template<VisitorBehaviour> VisitorTemplate(FigureHead head) {
  return {"Visitor", [head](SceneObject& object) -> VisitorBehaviour& {
            MaterialPtr coat = Material::Create("visitor");
            coat->SetFloat("_Brightness", 1);
            AddFigure(object, {head}).SetMaterial(std::move(coat));
            auto& gestures = object.Add<ProceduralSpriteAnimation>();
            // The order matters: VisitorBehaviour picks list 0 for looking and list 1 for
            // thinking.
            gestures.PotentialSprites = {{Figure::LookingArms()}, {Figure::ThinkingArms()}};
            gestures.DeltaTimeMinMax = {1, 2.4f};
            return object.Add<VisitorBehaviour>(
                Asset<Vector2Variable>("VisitorSaturation", Vec2(0.25f, 0.85f)),
                Asset<Vector2Variable>("VisitorBrightness", Vec2(0.62f, 0.88f)));
          }};
}

}  // namespace

void UISpawnVisitors::SpawnCharacters() {
  // Ends a wait already under way, so that calls in quick succession bring one set of visitors.
  _spawning.Stop();
  _spawning = StartRoutine(Spawn());
}

void UISpawnVisitors::DestroyCharacters() {
  ListExtensions::DestroyObjectsAndClear(_spawnedCharacters);
}

Task<> UISpawnVisitors::Spawn() {
  // Starts above the limit so that at least one wait takes place. If the edge goes from 0 to 400
  // and then to 480, the first wait sees 400 and goes round again, and the second sees 80 and
  // ends.
  for (float moved = kAtRest + 1; std::abs(moved) > kAtRest;) {
    const float before = ViewLeft();
    co_await WaitSeconds(kSpawnDelay);
    moved = ViewLeft() - before;
  }
  DestroyCharacters();
  if (SpawnableCharacters.empty()) {
    LogError("[UISpawnVisitors::SpawnCharacters] No spawnable character templates are assigned");
    co_return;
  }
  for (int i = 0; i < CharacterAmount; ++i) SpawnOne();
  StackByDepth();
}

// The canvas's left edge, in the spawner's own space.
float UISpawnVisitors::ViewLeft() const {
  const Canvas* canvas = Canvas::Of(Object());
  return canvas ? Object().ToLocal(RectOf(*canvas).WorldCorners()[0]).x : 0;
}

void UISpawnVisitors::SpawnOne() {
  Random& random = DecorationRandom();
  // Stays inactive until all is set, because OnEnable already reads the speed for the walk cycle.
  VisitorBehaviour& visitor = HVRandom::FromList(random, SpawnableCharacters)
                                  .InstantiateInactive(SpawnParent ? SpawnParent.Get() : &Object());
  visitor.MoveSpeed = HVRandom::RangeMinMax(random, MinMaxMoveSpeed);
  visitor.MoveSpeedToAnimationSpeedMultiplier = MoveSpeedToAnimationSpeedMultiplier;
  visitor.PaintingContainer = _paintingContainer;

  SceneObject& object = visitor.Object();
  const auto y = static_cast<float>(random.Int(YPosMinMax.x, YPosMinMax.y));
  // The bounds are swapped so that lower means nearer: a y of 12 gives 1 and scale 58, 28 gives
  // 0.5 and 54, and 44 gives 0 and 50.
  const float nearness = InverseLerp(YPosMinMax.y, YPosMinMax.x, y);
  object.SetLocalPosition({ViewLeft() + random.Float(0, CanvasWidth(Object())), y, y});
  // Needs the position and the container set above. Near the start of the wall the target stays
  // -1, so the first walk leads to the first paintings.
  if (ViewLeft() > kAtRest) visitor.StartFromNearestPainting();
  object.SetLocalScale(Vec3(Lerp(ScaleMinMax.x, ScaleMinMax.y, nearness)));
  SceneObjectExtensions::SetLayerRecursively(object, kUiLayer);

  Renderer& renderer = *object.Get<Renderer>();
  renderer.OwnMaterial().SetFloat("_Hue", random.Value());
  TweenAlpha(renderer, 1, kFadeSeconds).From(0);
  _spawnedCharacters.emplace_back(object);
  object.SetActive(true);
}

// A canvas draws in hierarchy order, whatever the depth.
void UISpawnVisitors::StackByDepth() {
  std::ranges::sort(_spawnedCharacters, std::greater(),
                    [](const auto& visitor) { return visitor->LocalPosition().z; });
  // Going from far to near, each one moves in front of those before it: depths 40, 25 and 12 leave
  // 12 on top.
  for (const auto& visitor : _spawnedCharacters) visitor->SetAsLastSibling();
}

UISpawnVisitors& AddVisitors(SceneObject& scrollingContent, SceneObject& paintingContainer) {
  SceneObject& floor =
      AddRect(scrollingContent, "Visitors", Anchored(anchor::kBottomLeft, {0, 0}, {0, 0})).Object();
  floor.Add<IgnoreLayout>();
  auto& spawner = floor.Add<UISpawnVisitors>(&paintingContainer);
  // Worked out once from the larger scale, so a later change of ScaleMinMax does not alter it.
  spawner.MoveSpeedToAnimationSpeedMultiplier = 1 / (kFigureWalkSpeed * spawner.ScaleMinMax.y);
  for (const FigureHead head : {FigureHead::TopHat, FigureHead::Bun, FigureHead::Beret,
                                FigureHead::Curls, FigureHead::Bob, FigureHead::Cap}) {
    spawner.SpawnableCharacters.push_back(VisitorTemplate(head));
  }
  return spawner;
}

}  // namespace vlmr
