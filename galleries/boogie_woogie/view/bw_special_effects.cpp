/*
 * Lays rain and darkness over a painting as two overlays that fade in and out. OnCreate builds
 * each one as a renderer inside a group whose alpha starts at zero, on an object that starts
 * inactive, and keeps handles to the groups. Setup later fades both groups towards the wanted
 * weather, so it needs OnCreate to have run. The rain keeps no state for its drops: each frame
 * works out their places from a fixed random seed and the clock.
 */
#include "galleries/boogie_woogie/view/bw_special_effects.h"

#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "galleries/boogie_woogie/rules/bw_details.h"
#include "galleries/boogie_woogie/view/board_art.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr Color kRainColor = Color::Hex(0x4F6F9F, 0.5f);

RendererGroup& MakeOverlay(Renderer& renderer) {
  auto& group = renderer.Object().Add<RendererGroup>();
  group.Add(renderer);
  group.SetAlphaMultiplier(0);
  renderer.Object().SetActive(false);
  return group;
}

void TweenOverlay(RendererGroup& overlay, bool in, float seconds) {
  KillTweens(overlay);
  // A tween on alpha alone would show nothing on an inactive object, so this comes before the fade
  // in. The fade out switches the object off only when it is complete.
  if (in) overlay.Object().SetActive(true);
  TweenProperty(overlay, &RendererGroup::AlphaMultiplier, &RendererGroup::SetAlphaMultiplier,
                in ? 1 : 0, seconds)
      .OnComplete([&overlay, in] {
        if (!in) overlay.Object().SetActive(false);
      });
}

}  // namespace

void Rain::Draw(DrawList& list) {
  constexpr float kLength = 0.34f, kSlant = 0.07f, kWidth = 0.018f;
  const float fallHeight = size.y - kLength;
  Random drops(1);  // The same ones in every frame.
  for (int i = 0; i < _drops; ++i) {
    const float column = drops.Value();
    const float speed = drops.Float(4, 7);
    // Counts falls since time zero, with a random head start. The whole part numbers the fall and
    // the fraction is the progress within it: 3.25 is a quarter of the way down the fourth fall.
    const double falls = drops.Value() + Time().Now() * speed / fallHeight;
    const auto fallen = static_cast<float>(falls - std::floor(falls));
    // Each fall comes down somewhere else.
    const auto across = static_cast<float>(std::fmod(column + std::floor(falls) * 0.381, 1.0));
    // The sideways drift has the same slope as the streak, so a drop moves along its own line.
    // Wrapping at the width less the slant keeps the streak's upper end inside the area.
    const float x =
        Repeat(across * size.x - fallen * fallHeight * kSlant / kLength, size.x - kSlant);
    const Vec3 foot(Vec2(x, (1 - fallen) * fallHeight) - size / 2.0f, 0);
    const Vertex streak[] = {
        {.position = foot},
        {.position = foot + Vec3(kSlant, kLength, 0), .color = kWhite.WithAlpha(0)},
        {.position = foot + Vec3(kWidth, 0, 0)}};
    list.AddPolygon({}, streak);
  }
}

void BWSpecialEffects::OnCreate() {
  const Vec2 size = BwDetails().worldSize;
  Rain& rain = Object().AddChild("Rain", {0, 0, -1.5f}).Add<Rain>(size, 36);
  rain.SetColor(kRainColor);
  _rainOverlay = MakeOverlay(rain);

  // Over the paint, but under everything that the player has to read.
  SpriteRenderer& night =
      AddUnitSprite(Object(), "Night", BoardSprite("night"), kWhite, {0, 0, -0.02f});
  night.SetSize(size);
  _nightOverlay = MakeOverlay(night);
}

void BWSpecialEffects::Setup(bool isRaining, bool isNight) {
  TweenOverlay(*_rainOverlay, isRaining, rainTweenInOutDuration);
  TweenOverlay(*_nightOverlay, isNight, nightTweenInOutDuration);
}

void BWSpecialEffects::Disable() {
  _rainOverlay->Object().SetActive(false);
  _nightOverlay->Object().SetActive(false);
}

}  // namespace vlmr::ZeduzeDuraru
