/*
 * Changes the room's colour, rain, ink and sound loops together when Show is called, the visible
 * ones by tweens. LateUpdate then fits the rain to the camera's view and switches it off once it
 * has faded.
 */
#include "galleries/boogie_woogie/scene/room_weather.h"

#include "engine/animation/tweens.h"
#include "galleries/boogie_woogie/view/bw_special_effects.h"

namespace vlmr::ZeduzeDuraru {
namespace {

// Factors on the colours of the room.
constexpr Color kOvercast = Color::Hex(0xD3DFF5);
constexpr Color kNight = Color::Hex(0x343E6B);
constexpr Color kRain = Color::Hex(0x6F8CB8, 0.6f);
constexpr float kChangeSeconds = 1.4f;
constexpr int kBehindThePainting = -100;

// A loop already in the wanted state is left alone, so showing the same weather twice doesn't
// restart its sound.
void Play(const OwnedSound& loop, bool on) {
  if (on == (loop->State() == PlaybackState::Playing)) return;
  on ? loop->Start() : loop->Stop();
}

}  // namespace

void RoomWeather::OnCreate() {
  _rain = Object().AddChild("RoomRain", {0, 0, 20}).Add<Rain>(Vec2(1, 1), 110);
  _rain->SetColor(kRain.WithAlpha(0));
  _rain->SetSortingOrder(kBehindThePainting);
  _rainSound.Load("event:/Sound Design/ZeduzeDuraru/Rain");
  _nightSound.Load("event:/Sound Design/ZeduzeDuraru/Night");
}

void RoomWeather::Show(bool isRaining, bool isNight) {
  // Ends an earlier ink tween, which would otherwise go on setting the colour against the new one.
  KillTweens(*this);
  // Night takes precedence over rain for the colour, though the rain still falls and sounds.
  TweenColor(*_room, isNight ? kNight : isRaining ? kOvercast : kWhite, kChangeSeconds);
  TweenAlpha(*_rain, isRaining ? kRain.a : 0, kChangeSeconds);
  // Starts from the present ink, so a change cut short goes on without a jump.
  TweenValue(*this, inkColor.Value(), isNight ? palette::kCanvas : palette::kInk, kChangeSeconds,
             [this](Color color) { inkColor.SetValue(color); });
  Play(_rainSound, isRaining);
  Play(_nightSound, isNight);
}

void RoomWeather::LateUpdate() {
  _rain->size = Object().Get<Camera>()->ViewSize() * 1.1f;
  // Judged by the alpha and not by Show's argument, so that the rain stays visible while it fades
  // out.
  _rain->SetEnabled(_rain->GetColor().a > 0);
}

}  // namespace vlmr::ZeduzeDuraru
