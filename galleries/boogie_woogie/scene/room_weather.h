// The room around the painting. It darkens and is rained in with the story, and stays so while one
// painting gives way to the next.
#pragma once

#include "core/variables/variable.h"
#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace vlmr::ZeduzeDuraru {

class Rain;

// Beside the main camera.
class RoomWeather final : public Component {
 public:
  explicit RoomWeather(Renderer& room) : _room(room) {}

  void Show(bool isRaining, bool isNight);

  void OnCreate() override;
  void LateUpdate() override;

  ColorVariable inkColor{palette::kInk};  // What can be read on the wall now.

 private:
  Handle<Renderer> _room;
  Handle<Rain> _rain;
  OwnedSound _rainSound, _nightSound;
};

}  // namespace vlmr::ZeduzeDuraru
