#include "galleries/red_tree/view/tree_bg_container.h"

#include "galleries/red_tree/view/painting_canvas.h"
#include "galleries/red_tree/view/red_tree_settings.h"

namespace vlmr::RedTree {
namespace {

// As wide as the canvas, and against its top (1) or its bottom (-1).
SpriteRenderer& AddBand(SceneObject& parent, std::string name, std::string_view art, float side,
                        PaintOrder order, MaterialPtr material) {
  const Sprite sprite = Sprite::Load(art);
  const Vec2 size = sprite.pixelSize * (kCanvasSize.x / sprite.pixelSize.x);
  auto& band = parent.AddChild(std::move(name), {0, side * (kCanvasSize.y - size.y) / 2, 0})
                   .Add<SpriteRenderer>(sprite);
  band.SetSize(size);
  band.SetSortingOrder(order);
  band.SetMaterial(std::move(material));
  return band;
}

}  // namespace

void TreeBgContainer::Appear() {
  const RedTreeSettings& settings = RedTreeSettings::Instance();
  _appearing.Kill();
  _appearing = TweenValue(*this, 0, 1, settings.TreeBgAppearDuration, [this](float alpha) {
                 Object().SetActive(true);
                 for (const auto& part :
                      {paintingOutline, ground, treeBackgroundClouds, treeBackgroundSky}) {
                   part->SetAlpha(alpha);
                 }
               }).SetEase(settings.TreeBgAppearCurve);
}

void TreeBgContainer::Hide() {
  _appearing.Kill();
  Object().SetActive(false);
}

// The three painted bands share one material.
void TreeBgContainer::SetHueShift(float degrees) {
  const float turn = degrees * kDegToRad;
  ground->SharedMaterial()->SetVector("_Hue", {std::cos(turn), std::sin(turn), 0, 0});
}

TreeBgContainer& AddTreeBackground(SceneObject& paint) {
  SceneObject& object = paint.AddChild("TreeBackground");
  object.SetActive(false);
  const MaterialPtr tinted = Material::Create("hue_turn");
  auto& container = object.Add<TreeBgContainer>();
  container.treeBackgroundSky = AddBand(object, "Sky", "red_tree/sky", 1, kSky, tinted);
  container.treeBackgroundClouds = AddBand(object, "Clouds", "red_tree/clouds", 1, kClouds, tinted);
  container.ground = AddBand(object, "Ground", "red_tree/ground", -1, kGround, tinted);
  container.paintingOutline = AddBand(object, "Outline", "red_tree/outline", 0, kOutline, nullptr);
  container.SetHueShift(0);
  return container;
}

}  // namespace vlmr::RedTree
