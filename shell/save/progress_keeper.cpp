/*
 * Saves, loads and erases the player's progress. The general file holds the last gallery and the
 * save version, the settings go to the preferences, and the active gallery writes its own part.
 * One flag records that the gallery has loaded or restarted, and without it the gallery is left
 * out of a save. ReadLastActiveGame has to come before the Load that is to lead back to that
 * gallery.
 */
#include "shell/save/progress_keeper.h"

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_library.h"
#include "shell/game/game_manager.h"
#include "shell/save/global_game_settings.h"
#include "shell/save/save_load_keys.h"
#include "shell/save/save_rules.h"

namespace vlmr {
namespace {

constexpr char kSaveDataMainFolder[] = "SaveData";
constexpr char kSaveFileName[] = "SaveData.es3";

// Holds a state for one scope, also when a gallery throws.
class StateScope {
 public:
  // The destructor puts back whatever state was there, so a scope within another leaves the outer
  // one's state in force.
  StateScope(SaveLoadState& state, SaveLoadState during)
      : _state(state), _before(std::exchange(state, during)) {}
  StateScope(const StateScope&) = delete;
  StateScope& operator=(const StateScope&) = delete;
  ~StateScope() { _state = _before; }

 private:
  SaveLoadState& _state;
  SaveLoadState _before;
};

SaveLibrary& GeneralFile() {
  SaveLibrary& saves = Service<SaveLibrary>();
  // The default file belongs to the shared library, so it is set anew at each use. None passes the
  // check in SavePathOf, so there is a path to unwrap.
  saves.SetDefaultFile(SavePathOf(GalleryType::None, false, false).value());
  return saves;
}

bool IsGallery(GalleryType place) { return !NamesOf(place).saveFolder.empty(); }

}  // namespace

std::optional<std::string> SavePathOf(GalleryType gallery, bool dir, bool persistent) {
  if (gallery != GalleryType::None && !IsGallery(gallery)) {
    LogError("[GetSavePath::GetSavePath] {} for gallerytype {}",
             EnumName(gallery).empty() ? "Add savepath" : "Saving not supported",
             ToString(gallery));
    return std::nullopt;
  }
  // The general file comes out as "SaveData/SaveData.es3"; a gallery's folder is put in between,
  // and dir leaves the file name off.
  std::string path = persistent ? Service<SaveLibrary>().PersistentFolder() + "/" : "";
  path += kSaveDataMainFolder;
  if (IsGallery(gallery)) path.append("/").append(NamesOf(gallery).saveFolder);
  if (!dir) path.append("/").append(kSaveFileName);
  return path;
}

void ProgressKeeper::ReadLastActiveGame() {
  // Qualified because the member of the same name hides the free function.
  _lastActiveGame = vlmr::ReadLastActiveGame(GeneralFile());
}

void ProgressKeeper::Save(bool force) {
  const GlobalGameSettings& settings = GlobalGameSettings::Instance();
  if (!settings.EnableSave && !force) return;
  const StateScope saving(_saveLoadState, SaveLoadState::Saving);

  IGame* gallery = GalleryWorthSaving();
  SaveLibrary& saves = GeneralFile();
  // Without a gallery worth saving, the place stored earlier stays.
  if (gallery) saves.Save(SaveLoadKeys::General::LastActiveGame, gallery->GetGalleryType());
  settings.Save();
  // The general entries are written before the gallery saves, while the general file is sure to be
  // the default.
  saves.Save(SaveLoadKeys::General::SaveVersionNumber, kSaveVersion);
  if (gallery) gallery->Save();
  _manager.onSave.Emit();

  // A game that has been paused may never run another frame.
  saves.Commit();
  Service<Preferences>().Commit();
}

void ProgressKeeper::Load(bool force) {
  GlobalGameSettings& settings = GlobalGameSettings::Instance();
  // With loading off, the gallery starts afresh under the current save version; no preferences are
  // read and onLoad is not emitted.
  if (!settings.EnableLoad && !force) {
    _manager.currentSaveVersion = kSaveVersion;
    return RestartGallery();
  }
  const StateScope loading(_saveLoadState, SaveLoadState::Loading);

  settings.Load();
  _manager.currentSaveVersion = ReadSaveVersion(GeneralFile());
  // A restart on the first title must lead to the title again.
  const bool onTitle = TheWorld().SceneName() == NamesOf(GalleryType::Title).scene;
  // Away from the title the remembered place is used up. If it leads to another scene, the Load
  // made there finds None and loads that gallery instead of switching again.
  const GalleryType resumed =
      onTitle ? GalleryType::None : std::exchange(_lastActiveGame, GalleryType::None);
  if (resumed == GalleryType::None || NamesOf(resumed).scene == TheWorld().SceneName()) {
    LoadGallery();
  } else {
    _manager.LoadMiniGame(resumed);
  }
  _manager.onLoad.Emit();
}

void ProgressKeeper::LoadGallery() {
  IGame* gallery = _manager.ActiveMiniGame();
  if (!gallery) return;
  // Lowered first, so that if the gallery throws while loading, a later save leaves its stored
  // progress alone.
  _galleryHasProgress = false;
  gallery->Load();
  _galleryHasProgress = true;
}

void ProgressKeeper::RestartGallery() {
  IGame* gallery = _manager.ActiveMiniGame();
  if (!gallery) return;
  gallery->RestartGallery();
  _galleryHasProgress = true;
}

bool ProgressKeeper::ResetGallery() {
  const IGame* gallery = _manager.ActiveMiniGame();
  if (!gallery) return false;
  const auto folder = SavePathOf(gallery->GetGalleryType(), true, true);
  if (!folder) return false;
  // The files go first, and only then does the gallery restart. Without a gallery or a folder for
  // it, nothing is erased and the answer is false.
  GameManager::ClearDirectory(*folder);
  RestartGallery();
  return true;
}

void ProgressKeeper::ResetEverything() {
  // For None this is the main folder, in which the galleries' folders lie.
  GameManager::ClearDirectory(SavePathOf(GalleryType::None, true, true).value());
  // Otherwise a later Load could still lead back to the erased gallery.
  _lastActiveGame = GalleryType::None;
  RestartGallery();
  _manager.onProgressErased.Emit();
}

// One that has neither loaded nor restarted would write its defaults over the player's progress.
IGame* ProgressKeeper::GalleryWorthSaving() const {
  IGame* gallery = _manager.ActiveMiniGame();
  // The last check covers a gallery that goes on loading after its Load has returned.
  return gallery && _galleryHasProgress && !gallery->IsStillLoading() ? gallery : nullptr;
}

}  // namespace vlmr
