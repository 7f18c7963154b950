/*
 * Builds what stands or moves on a painting out of child sprites, one unit wide unless resized.
 * Each template pairs a name with a builder, which hangs the sprites under a new object and, where
 * the piece has a component, stores them in it. Colours and places mostly come later from the
 * caller, as in BoardPieces, so the numbers here are relative to the object's own scale.
 */
#include "galleries/boogie_woogie/view/board_art.h"

#include "engine/animation/tweens.h"
#include "shell/look/contrast.h"

namespace vlmr::ZeduzeDuraru {
namespace {

// Keeps all backgrounds behind all emblems, so that each of them is drawn in few batches.
constexpr Vec3 kJustInFront{0, 0, -0.01f};

void AddFace(Crossing& crossing) {
  crossing.Background = AddUnitSprite(crossing.Object(), "Background");
  crossing.Emblem =
      AddUnitSprite(crossing.Background->Object(), "Emblem", {}, kWhite, kJustInFront);
}

// A wave takes 0.4 of the clip's time. With a start of 0.1, alpha climbs to 0.8 at 0.1 and is back
// at 0 at 0.5, while the scale goes from 1 to the reach. The start must be above 0, or the first
// two alpha keys share one time.
void AddRipple(AnimationClip& clip, const char* name, float start, float reach) {
  const float end = start + 0.4f;
  clip.Animate(name, animated::Scale, Curve::Smooth({{start, 1, 8}, {end, reach}}))
      .Animate(name, animated::Alpha, Curve::Linear({{0, 0}, {start, 0.8f}, {end, 0}}));
}

}  // namespace

Sprite BoardSprite(std::string_view name) {
  return Sprite::Load(std::string("boogie_woogie/").append(name));
}

SpriteRenderer& AddUnitSprite(SceneObject& parent, std::string name, Sprite sprite, Color color,
                              Vec3 position) {
  auto& renderer =
      parent.AddChild(std::move(name), position).Add<SpriteRenderer>(std::move(sprite), color);
  renderer.SetSize({1, 1});
  return renderer;
}

// The builder owns the list of sides, so the template can outlive the caller's.
Template<Crossing> CrossingTemplate(std::vector<Direction> laneSides) {
  return {"Crossing", [laneSides = std::move(laneSides)](SceneObject& object) -> Crossing& {
            auto& crossing = object.Add<Crossing>();
            AddFace(crossing);
            for (const Direction side : laneSides) {
              // The picture is for a cube that comes from below.
              const Vec2 place = Vec2(BWDirectionHelpers::StepOf(side)) * 0.76f;
              SpriteRenderer& arrow = AddUnitSprite(object, "Guidance", BoardSprite("guidance"),
                                                    kWhite, Vec3(place, 0) + kJustInFront);
              // The short side points away from the crossing: centred at 0.76, the arrow covers
              // 0.51 to 1.01 from the middle, just outside the unit face.
              arrow.SetSize({0.9f, 0.5f});
              arrow.Object().SetLocalEuler({0, 0, TurnAngle(Direction::Down, side)});
              crossing.DirectionGuidanceOverlays.emplace_back(arrow);
            }
            return crossing;
          }};
}

Template<VictoryObstacle> VictoryTemplate() {
  return {"Victory", [](SceneObject& object) -> VictoryObstacle& {
            auto& victory = object.Add<VictoryObstacle>();
            AddFace(victory);
            object.SetLocalScale({2.6f, 2.6f, 1});
            object.SetLocalEuler({0, 0, 45});
            return victory;
          }};
}

Template<TargetBlock> BorderTemplate(Color blank) {
  return {"Target", [blank](SceneObject& object) -> TargetBlock& {
            const Sprite ripple = BoardSprite("ripple");
            auto& target = object.Add<TargetBlock>();
            target.InnerBorder = AddUnitSprite(object, "Inner", {}, blank, kJustInFront);
            target.InnerBorder->Object().SetLocalScale(Vec3(0.9f));
            target.Border =
                AddUnitSprite(object, "Border", BoardSprite("target"), kWhite, kJustInFront);
            target.MiddleBorder = AddUnitSprite(object, "Middle", ripple, kWhite, {0, 0, -1});
            target.OuterBorder = AddUnitSprite(object, "Outer", ripple, kWhite, {0, 0, -1});
            // The names must match the children above. The second wave starts 0.09 after the first
            // and grows to 2 instead of 3.
            AddRipple(target.OnFilledAnimation, "Outer", 0.01f, 3);
            AddRipple(target.OnFilledAnimation, "Middle", 0.1f, 2);
            return target;
          }};
}

Template<> SnakeHeadTemplate(MaterialPtr material, bool night) {
  return {"Head", [material = std::move(material), night](SceneObject& head) -> SceneObject& {
            AddUnitSprite(head, "Body", {}, kWhite, kJustInFront).SetMaterial(material);
            // The ink is chosen once, when the head is made, so the material must have its colour
            // by then.
            AddUnitSprite(head, "Eyes", BoardSprite("eyes"), InkOn(material->GetColor()),
                          kJustInFront * 2.0f);
            if (night) {
              // At 2.2 wide around 1.6, the beam runs from 0.5, the front edge of the head, to
              // 2.7.
              AddUnitSprite(head, "Lights", BoardSprite("headlights"), kWhite, {1.6f, 0, 0})
                  .SetSize({2.2f, 1.6f});
            }
            return head;
          }};
}

// A head made for the day has no such child, and nothing happens.
void SwitchLightsOff(SceneObject& head) {
  if (SceneObject* lights = head.Find("Lights")) TweenAlpha(*lights->Get<Renderer>(), 0, 0.4f);
}

}  // namespace vlmr::ZeduzeDuraru
