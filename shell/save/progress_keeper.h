// The game manager's saving: where the files lie, in which order the general file and the active
// gallery are written and read, and where a new run resumes.
#pragma once

#include <optional>
#include <string>

#include "engine/base/handle.h"
#include "shell/game/gallery_type.h"

namespace vlmr {

class GameManager;
class IGame;

inline constexpr int kSaveVersion = 2;

enum class SaveLoadState { None, Loading, Saving };

// See GameManager::GetSavePath.
std::optional<std::string> SavePathOf(GalleryType gallery, bool dir, bool persistent);

class ProgressKeeper {
 public:
  explicit ProgressKeeper(GameManager& manager) : _manager(manager) {}

  // Once per run. The next load goes to the gallery that the general file names.
  void ReadLastActiveGame();
  void Save(bool force);
  void Load(bool force);
  SaveLoadState State() const { return _saveLoadState; }

  // Each acts on the active gallery, if there is one.
  void RestartGallery();
  // Answers whether there was anything to reset.
  bool ResetGallery();
  void ResetEverything();

  // The active gallery is another one, which holds nothing but its defaults.
  void OnGalleryChanged() { _galleryHasProgress = false; }

 private:
  void LoadGallery();
  IGame* GalleryWorthSaving() const;

  GameManager& _manager;
  SaveLoadState _saveLoadState = SaveLoadState::None;
  GalleryType _lastActiveGame = GalleryType::None;
  bool _galleryHasProgress = false;
};

}  // namespace vlmr
