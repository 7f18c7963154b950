/*
 * Adds dahlias, walls and a sliding canvas to the easel's painting. Flowers and walls draw their
 * places from the easel's random generator and vanish when it cleans up; the last flower picked
 * stops the stroke. The slide moves the canvas out to the left, has the manager go on to the next
 * level while it is out of view, and brings it in from the right, with strokes blocked until it
 * rests.
 */
#include "galleries/red_tree/play/painting_extras.h"

#include "core/helpers/hv_transform_extensions.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "galleries/red_tree/view/red_tree_settings.h"

namespace vlmr::RedTree {
namespace {

constexpr float kStemWidth = 0.1f;
constexpr Color kStemColor = Color::Hex(0x24563A);
// Measured from the middle to either side: on a canvas 10 wide, x runs from -4.5 to 4.5.
constexpr Vec2 kPropReach = kCanvasSize * 0.45f;

}  // namespace

void Dahlia::OnCreate() {
  _stem = Object().AddChild("Stem").Add<SpriteRenderer>(Vec2(kStemWidth, 0), kStemColor);
  _stem->SetSortingOrder(kProps);
  _flower = Object().AddChild("Flower");
  _flower->Add<SpriteRenderer>(Sprite::Load("red_tree/dahlia")).SetSortingOrder(kProps);
  // The flower swells to 1.4 times its size within 0.12 seconds and is gone at 0.4. The stem isn't
  // animated and stays.
  const Curve pop = Curve::Smooth({{0, 1}, {0.12f, 1.4f}, {0.4f, 0}});
  _flower->Add<Animator>()
      .AddState({.name = "Idle"})
      .AddState(
          {.name = "DahliaPickup", .clip = AnimationClip().Animate("", animated::Scale, pop)});
}

void Dahlia::Grow(float height, float seconds) {
  TweenValue(*this, 0, height, seconds, [this](float grown) {
    _stem->SetSize({kStemWidth, grown});
    // Raising the stem by half its length keeps its foot in place: grown to 3, it is centred at
    // 1.5, and the flower sits at 3.
    _stem->Object().SetLocalPosition({0, grown / 2, 0});
    _flower->SetLocalPosition({0, grown, 0});
  });
}

void Dahlia::Pickup() {
  if (std::exchange(_picked, true)) return;
  _flower->Get<Animator>()->SetTrigger("DahliaPickup");
  pickedUp.Emit();
}

PaintingProps::PaintingProps(Easel& easel) : _easel(easel) {
  easel.cleanedUp.Connect(*this, &PaintingProps::Clear);
}

void PaintingProps::GrowDahlias(int nrOfDahlias) {
  Random& random = _easel->random;
  for (int i = 0; i < nrOfDahlias; ++i, ++_nrOfDahlias) {
    // The order of the three draws matters: changing it, or their number, alters everything drawn
    // later from the same seed.
    const float x = random.Float(-kPropReach.x, kPropReach.x);
    const float height = HVRandom::RangeMinMax(random, minMaxDahliaHeight);
    const float seconds = HVRandom::RangeMinMax(random, minMaxDahliaGrowDuration);
    auto& dahlia = Object().AddChild("Dahlia", {x, -kCanvasSize.y / 2, 0}).Add<Dahlia>();
    dahlia.pickedUp.Connect(*this, &PaintingProps::OnDahliaPickup);
    dahlia.Grow(height, seconds);
  }
}

void PaintingProps::OnDahliaPickup() {
  ++_picked;
  if (CheckIfPuzzleComplete()) _easel->input->StopDrawing();
}

void PaintingProps::GenerateWalls(int nrOfWalls) {
  for (int i = 0; i < nrOfWalls; ++i) {
    const float x = _easel->random.Float(-kPropReach.x, kPropReach.x);
    const float y = _easel->random.Float(-kPropReach.y, kPropReach.y);
    SceneObject& wall = Object().AddChild("Wall", {x, y, 0});
    wall.Add<SpriteRenderer>(wallSize, palette::kInk).SetSortingOrder(kProps);
    wall.Add<RedTree_Wall>();
  }
}

void PaintingProps::Clear() {
  HVTransformExtensions::DestroyAllChildren(Object());
  _nrOfDahlias = _picked = 0;
}

float PaintingSlide::OffScreenX() const {
  return Camera::Main()->ViewSize().x + paintingVisualWidth;
}

void PaintingSlide::TweenOutPainting() {
  PlayOneShot(RedTreeSettings::Instance().TweenOutSFX);
  TweenX(Object(), -OffScreenX(), seconds).SetEase(Ease::InQuad).OwnedBy(*this).OnComplete([this] {
    TweenOutEnded();
  });
}

void PaintingSlide::TweenOutEnded() {
  _manager->GoToNextLevel();
  // Comes after the level change because setting up the easel ends by accepting strokes, which
  // would undo an earlier block.
  _manager->easel->input->Block();
  Object().SetPosition({OffScreenX(), 0, 0});
  CallAfter(*this, 0.01f, [this] { TweenIn(); });
}

void PaintingSlide::TweenIn() {
  PlayOneShot(RedTreeSettings::Instance().TweenInSFX);
  TweenX(Object(), 0, seconds).OwnedBy(*this).OnComplete([this] {
    _manager->easel->input->Accept();
  });
}

}  // namespace vlmr::RedTree
