/*
 * Keeps the sky, clouds and ground behind the tree, and fades them in together with the outline.
 * The three pictures can be loaded one call at a time beforehand; appearing loads whatever is
 * left, so it works without that, at the cost of a longer frame.
 */
#include "galleries/red_tree/view/tree_bg_container.h"

#include "galleries/red_tree/view/painting_canvas.h"
#include "galleries/red_tree/view/red_tree_settings.h"

namespace vlmr::RedTree {
namespace {

constexpr float kOutlineBorder = 12;  // Pixels of its picture.

SpriteRenderer& AddPart(SceneObject& parent, std::string name, PaintOrder order) {
  auto& part = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
  part.SetSortingOrder(order);
  return part;
}

// As wide as the canvas, and against its top (1) or its bottom (-1). False if it is there already.
bool LoadBand(SpriteRenderer& band, std::string_view art, float side) {
  // The sprite itself marks a band as loaded.
  if (band.GetSprite()) return false;
  const Sprite sprite = Sprite::Load(art);
  // A picture 2048 pixels wide on a canvas 8 units wide gets 256 pixels per unit, and its height
  // follows in proportion.
  band.SetSprite(sprite.WithPixelsPerUnit(sprite.pixelSize.x / kCanvasSize.x));
  // For a canvas 6 high and a band 2 high the center lies at 2 or -2, so the outer edge meets the
  // canvas edge at 3 or -3.
  band.Object().SetLocalPosition({0, side * (kCanvasSize.y - band.Size().y) / 2, 0});
  return true;
}

}  // namespace

bool TreeBgContainer::LoadNextPicture() {
  // The chain stops at the first band that had to be loaded, so a call reads one picture at most.
  return LoadBand(*ground, "red_tree/ground", -1) ||
         LoadBand(*treeBackgroundClouds, "red_tree/clouds", 1) ||
         LoadBand(*treeBackgroundSky, "red_tree/sky", 1);
}

void TreeBgContainer::Appear() {
  const RedTreeSettings& settings = RedTreeSettings::Instance();
  while (LoadNextPicture()) continue;
  _appearing.Kill();
  _appearing = TweenValue(*this, 0, 1, settings.TreeBgAppearDuration, [this](float alpha) {
                 // Activated here, so the object stays inactive until the first alpha is applied.
                 Object().SetActive(true);
                 for (const auto& part :
                      {paintingOutline, ground, treeBackgroundClouds, treeBackgroundSky}) {
                   part->SetAlpha(alpha);
                 }
               }).SetEase(settings.TreeBgAppearCurve);
}

void TreeBgContainer::Hide() {
  // A fade still running would activate the object again with its next value.
  _appearing.Kill();
  Object().SetActive(false);
}

TreeBgContainer& AddTreeBackground(SceneObject& paint) {
  SceneObject& object = paint.AddChild("TreeBackground");
  object.SetActive(false);
  auto& container = object.Add<TreeBgContainer>();
  container.treeBackgroundSky = AddPart(object, "Sky", kSky);
  container.treeBackgroundClouds = AddPart(object, "Clouds", kClouds);
  container.ground = AddPart(object, "Ground", kGround);
  SpriteRenderer& outline = AddPart(object, "Outline", kOutline);
  outline.SetSprite(Sprite::Load("red_tree/outline").WithBorder(kOutlineBorder));
  outline.SetSize(kCanvasSize);
  // Sliced, so the border keeps its width while the middle stretches to the canvas.
  outline.mode = SpriteMode::Sliced;
  container.paintingOutline = outline;
  return container;
}

}  // namespace vlmr::RedTree
