/*
 * Acts on the developer's keys while EnableKeyboardDebug is set, and flips that setting on the key
 * chord. The shortcuts are handled before the chord, so the frame that switches them on does not
 * run them yet.
 */
#include "shell/game/debug_keys.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "shell/game/game_manager.h"
#include "shell/save/global_game_settings.h"

namespace vlmr {
namespace {

// Below the working folder, and never over an earlier one.
void TakeScreenshot() {
  const Bitmap picture = Service<Graphics>().Screenshot();
  const std::string& scene = TheWorld().SceneName();
  const std::string folder = std::filesystem::absolute("Screenshots/" + scene).string();
  // Takes the first free number: with 01 and 02 there it writes 03, and a deleted 01 is used
  // again. Each scene and picture size counts for itself.
  for (int number = 1;; ++number) {
    const std::string path = fmt::format("{}/VLMR_{}_{}x{}_{:02}.png", folder, scene,
                                         picture.Size().x, picture.Size().y, number);
    if (std::filesystem::exists(path)) continue;
    ReplaceFile(path, picture.EncodePng());
    return;
  }
}

void HandleShortcuts(GameManager& manager, const Input& input) {
  if (input.WasPressed(Key::H)) TakeScreenshot();
  if (input.WasPressed(Key::S)) manager.Save(true);
  if (input.WasPressed(Key::L)) manager.Load(true);
  if (input.WasPressed(Key::F)) manager.ToggleFPSCounter();
  // The four above work with or without Ctrl; those below need it.
  if (!input.IsHeld(Key::LeftCtrl)) return;
  if (input.WasPressed(Key::G)) {
    manager.RestartActiveGallery();
    if (input.IsHeld(Key::LeftAlt)) manager.RestartGame();
  }
  if (input.WasPressed(Key::M)) manager.ToggleMusic();
}

}  // namespace

void HandleDebugKeys(GameManager& manager) {
  const Input& input = TheInput();
  bool& enabled = GlobalGameSettings::Instance().EnableKeyboardDebug;
  if (enabled) HandleShortcuts(manager, input);
  // J has to be pressed last, while the other three are held, so holding the chord flips the
  // setting only once.
  if (input.IsHeld(Key::LeftCtrl) && input.IsHeld(Key::LeftAlt) && input.IsHeld(Key::K) &&
      input.WasPressed(Key::J)) {
    enabled = !enabled;
  }
}

}  // namespace vlmr
