/*
 * Draws the night's fill, the lit windows and the rain as plain shapes. Windows and drops are
 * scattered once, in the constructors, and each frame is worked out afresh from those places and
 * the clock, so no state is carried from frame to frame. The fill and the rain are drawn in the
 * camera's view, the windows in the world.
 */
#include "galleries/city_grid/view/weather.h"

#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr float kDistanceFromCamera = 1;

constexpr int kWindowCount = 620;
constexpr Vec2i kWindowPattern{96, 56};  // In cells.
constexpr float kWindowSize = 0.24f;
constexpr float kWindowPace = 0.5f;  // Radians a second.

constexpr int kDropCount = 170;
constexpr float kRainSlant = 0.22f;
// In half heights of the view.
constexpr float kDropSpeed = 3.2f;
constexpr float kDropLength = 0.15f;
constexpr float kDropWidth = 0.006f;

// Wrapped, so that single precision stays smooth on a kiosk that runs for weeks.
float Seconds() { return static_cast<float>(std::fmod(Time().Now(), 3600)); }

}  // namespace

void WeatherRenderer::DrawAcrossView(DrawList& list) const {
  const float distance = _camera->lens.nearClip + kDistanceFromCamera;
  // Half the view's size becomes one unit, which makes the view run from -1 to 1 whatever the
  // lens.
  const Vec3 halfView(_camera->ViewSize(distance) / 2.0f, 1);
  list.SetTransform(_camera->Object().LocalToWorld() * Compose({0, 0, distance}, {}, halfView));
}

void NightSky::Draw(DrawList& list) {
  DrawAcrossView(list);
  // The view is 2 wide and high, so a square of 3 overlaps its edges.
  list.AddRect({}, Rect::FromCenter({}, Vec2(3)));
}

LitWindows::LitWindows(Camera& camera) : WeatherRenderer(camera) {
  // The fixed seed gives the same pattern on each run.
  Random random(1);
  for (int i = 0; i < kWindowCount; ++i) {
    const int x = random.Int(0, kWindowPattern.x);
    const int y = random.Int(0, kWindowPattern.y);
    _windows.push_back({Vec2(x, y - kWindowPattern.y / 2), random.Float(0, 2 * kPi)});
  }
}

void LitWindows::Draw(DrawList& list) {
  list.SetTransform({});
  const auto width = static_cast<float>(kWindowPattern.x);
  const float left = _camera->Object().Position().x - width / 2, turn = Seconds() * kWindowPace;
  for (const Window& window : _windows) {
    // The sum runs from -0.4 to 1.6, so a window rests at full glow once the sine reaches 0.4 and
    // is dark below -0.6.
    const float glow = Clamp01(0.6f + std::sin(turn + window.phase));
    if (glow == 0) continue;
    // Moves the window by whole patterns to the copy around the camera. With the camera at 100,
    // left is 52, and a place of 10 is drawn at 52 + 54 = 106, which is 10 + 96; windows thus stay
    // put while the camera moves.
    const Vec2 center(left + Repeat(window.place.x - left, width), window.place.y);
    list.AddRect({}, Rect::FromCenter(center, Vec2(kWindowSize)), {0, 0, 1, 1},
                 kWhite.WithAlpha(glow));
  }
}

RainStreaks::RainStreaks(Camera& camera) : WeatherRenderer(camera) {
  Random random(2);
  for (int i = 0; i < kDropCount; ++i) {
    _drops.push_back({{random.Value(), random.Value()}, random.Float(0.45f, 1)});
  }
}

void RainStreaks::Draw(DrawList& list) {
  // The view plus the longest streak at either end, 2.3 in all, so that a drop wraps round while
  // it is out of sight.
  constexpr float kField = 2 + 2 * kDropLength;
  DrawAcrossView(list);
  // Both axes run from -1 to 1 though the view is wider than high, so sizes along x are divided by
  // the aspect: at an aspect of 2, the slant of 0.22 becomes 0.11.
  const float narrowing = 1 / _camera->Aspect(), seconds = Seconds();
  const Vec2 fall(-kRainSlant * narrowing, -1);
  for (const Drop& drop : _drops) {
    const Vec2 travelled = drop.start * kField + fall * (seconds * kDropSpeed * drop.nearness);
    const Vec3 head(Vec2(Repeat(travelled.x, kField), Repeat(travelled.y, kField)) - kField / 2, 0);
    const Vec3 across(kDropWidth * drop.nearness * narrowing / 2, 0, 0);
    const Color color = kWhite.WithAlpha(drop.nearness);
    // A triangle whose broad end leads and whose tail fades to nothing behind it.
    const Vertex streak[] = {
        {head + across, {}, color},
        {head - across, {}, color},
        {head - Vec3(fall, 0) * (kDropLength * drop.nearness), {}, color.WithAlpha(0)}};
    list.AddPolygon({}, streak);
  }
}

}  // namespace vlmr::DarIrovUved
