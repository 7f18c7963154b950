// The switches that hold in every room, and the two preferences that the galleries follow.
//
//   GlobalGameSettings::Instance().ColorBlindModeEnabled.Follow(*this, [this](bool on) { ... });
#pragma once

#include "core/singletons/singleton_asset.h"
#include "core/variables/variable.h"

namespace vlmr {

namespace PlayerPrefConstants {
inline constexpr char COLOR_BLIND_MODE_ENABLED_KEY[] = "ColorBlindModeEnabled";
inline constexpr char HAND_CURSOR_ENABLED_KEY[] = "HandCursorEnabled";
}  // namespace PlayerPrefConstants

class GlobalGameSettings final : public SingletonAsset<GlobalGameSettings> {
 public:
  static constexpr auto kFile = "settings/game.json";

  GlobalGameSettings();

  // The two preferences. While saving is enabled, each is also stored whenever it changes.
  void Save() const;
  void Load();

  bool EnableKeyboardDebug = Engine::Current().IsDevelopment();
  bool EnableSave = true;
  bool EnableLoad = true;
  bool EnableRYST = false;  // Installation mode: "are you still there?"
  BoolVariable ColorBlindModeEnabled;
  BoolVariable HandCursorEnabled;
  VLMR_FIELDS(EnableRYST)
};

}  // namespace vlmr
