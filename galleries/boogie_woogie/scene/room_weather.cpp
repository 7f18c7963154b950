#include "galleries/boogie_woogie/scene/room_weather.h"

#include "engine/animation/tweens.h"
#include "galleries/boogie_woogie/view/board_art.h"
#include "galleries/boogie_woogie/view/bw_special_effects.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr Color kOvercast = Color::Hex(0x3F6BB0, 0.2f);
constexpr Color kNight = Color::Hex(0x121C4A, 0.8f);
constexpr Color kRain = Color::Hex(0x6F8CB8, 0.6f);
constexpr float kChangeSeconds = 1.4f;
constexpr int kBehindThePainting = -100;

void Play(const OwnedSound& loop, bool on) {
  if (on == (loop->State() == PlaybackState::Playing)) return;
  on ? loop->Start() : loop->Stop();
}

}  // namespace

void RoomWeather::OnCreate() {
  _shade = AddUnitSprite(Object(), "Shade", {}, kOvercast.WithAlpha(0), {0, 0, 21});
  _rain = Object().AddChild("RoomRain", {0, 0, 20}).Add<Rain>(Vec2(1, 1), 110);
  _rain->SetColor(kRain.WithAlpha(0));
  _shade->SetSortingOrder(kBehindThePainting);
  _rain->SetSortingOrder(kBehindThePainting);
  _rainSound.Load("event:/Sound Design/ZeduzeDuraru/Rain");
  _nightSound.Load("event:/Sound Design/ZeduzeDuraru/Night");
}

void RoomWeather::Show(bool isRaining, bool isNight) {
  const Color overcast = isRaining ? kOvercast : kOvercast.WithAlpha(0);
  KillTweens(*this);
  TweenColor(*_shade, isNight ? kNight : overcast, kChangeSeconds);
  TweenAlpha(*_rain, isRaining ? kRain.a : 0, kChangeSeconds);
  TweenValue(*this, inkColor.Value(), isNight ? palette::kCanvas : palette::kInk, kChangeSeconds,
             [this](Color color) { inkColor.SetValue(color); });
  Play(_rainSound, isRaining);
  Play(_nightSound, isNight);
}

void RoomWeather::LateUpdate() {
  const Vec2 view = Object().Get<Camera>()->ViewSize() * 1.1f;
  _shade->SetSize(view);
  _rain->size = view;
  _shade->SetEnabled(_shade->GetColor().a > 0);
  _rain->SetEnabled(_rain->GetColor().a > 0);
}

}  // namespace vlmr::ZeduzeDuraru
