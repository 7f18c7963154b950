/*
 * Hands web and mail addresses to the system, answers a request for remote settings with a signal
 * alone, and runs the clock of a film that has no pictures. A request for a rating takes the same
 * path as any other address, so the check of the prefix covers both.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/engine.h"

namespace vlmr {

void Desktop::OpenAddress(const std::string& address) {
  if (!address.starts_with("https://") && !address.starts_with("http://") &&
      !address.starts_with("mailto:")) {
    LogWarning("[Desktop::OpenAddress] \"{}\" is not a web address", address);
    return;
  }
  // SDL passes the address to xdg-open as one argument, without a shell.
  if (!Engine::Current().Config().headless && SDL_OpenURL(address.c_str()) != 0) {
    LogWarning("[Desktop::OpenAddress] Cannot open {}: {}", address, SDL_GetError());
    return;
  }
  addressOpened.Emit(address);
}

void Desktop::PromptForRating(const std::string& storeAddress) {
  if (storeAddress.empty()) {
    LogInfo("[Desktop::PromptForRating] No store address is set");
    return;
  }
  OpenAddress(storeAddress);
}

void Desktop::RefreshRemoteSettings() {
  LogInfo("[Desktop::RefreshRemoteSettings] This build has no remote settings");
  remoteSettingsRefreshed.Emit();
}

void VideoPlayer::Update() {
  _position += Time().Delta();
  if (_position < _length) return;
  _position = Repeat(_position, _length);
  // The signal comes last, so that a listener which enables the player again is not overruled
  // here.
  SetEnabled(_looping);
  loopPointReached.Emit(*this);
}

}  // namespace vlmr
