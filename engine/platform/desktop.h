// What a phone's system would offer, as far as a desktop has it.
#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vlmr {

// A service.
class Desktop {
 public:
  // Hands an http, https or mailto address to the system's browser; anything else is refused with
  // a warning. A headless run opens nothing, but signals all the same.
  void OpenAddress(const std::string& address);
  Signal<const std::string&> addressOpened;

  // There is no store to ask, so this opens the game's store page, when it has one.
  void PromptForRating(const std::string& storeAddress);

  // There are no remote settings: the request is only announced.
  void RefreshRemoteSettings();
  Signal<> remoteSettingsRefreshed;

  // The game opens straight on its first scene, on a flat screen.
  bool IsSplashFinished() const { return true; }
  bool IsHeadsetActive() const { return false; }
  // Makes buttons and input behave as on a phone or tablet.
  bool isMobile = false;
};

// The clock of a film, without its pictures: the engine decodes no video.
class VideoPlayer : public Component {
 public:
  explicit VideoPlayer(float seconds, bool looping = true) : _length(seconds), _looping(looping) {}

  // Each time that the film comes to its end.
  Signal<VideoPlayer&> loopPointReached;

  void OnEnable() override { _position = 0; }
  void Update() override;

 private:
  float _length;
  bool _looping;
  float _position = 0;
};

}  // namespace vlmr
