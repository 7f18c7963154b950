/*
 * Keeps two switches in step with the stored preferences: a change is written at once while saving
 * is enabled, Load copies the stored values into the switches, and Save writes both.
 */
#include "shell/save/global_game_settings.h"

#include "engine/storage/preferences.h"
#include "shell/save/save_rules.h"

namespace vlmr {
namespace {

using namespace PlayerPrefConstants;

bool IsStoredOn(const char* key) { return ReadPreferenceFlag(key); }

}  // namespace

GlobalGameSettings::GlobalGameSettings() {
  // Every scene load reads the preferences back, and would undo a choice that was not stored.
  const auto storeChanges = [this](BoolVariable& variable, const char* key) {
    variable.changed.Connect(*this, [this, key](bool on) {
      // Load sets the switches to what is stored, so the comparison keeps it from writing the same
      // values back.
      if (EnableSave && on != IsStoredOn(key)) Service<Preferences>().SetInt(key, on);
    });
  };
  storeChanges(ColorBlindModeEnabled, COLOR_BLIND_MODE_ENABLED_KEY);
  storeChanges(HandCursorEnabled, HAND_CURSOR_ENABLED_KEY);
}

void GlobalGameSettings::Save() const {
  // EnableSave is not consulted here, which lets a forced save through.
  Service<Preferences>().SetInt(COLOR_BLIND_MODE_ENABLED_KEY, ColorBlindModeEnabled.Value());
  Service<Preferences>().SetInt(HAND_CURSOR_ENABLED_KEY, HandCursorEnabled.Value());
}

void GlobalGameSettings::Load() {
  ColorBlindModeEnabled.SetValue(IsStoredOn(COLOR_BLIND_MODE_ENABLED_KEY));
  HandCursorEnabled.SetValue(IsStoredOn(HAND_CURSOR_ENABLED_KEY));
}

}  // namespace vlmr
