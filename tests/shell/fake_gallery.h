// The museum's real title and desk, with a stand-in behind every gallery's door.
#pragma once

#include "engine/render/camera.h"
#include "engine/storage/save_library.h"
#include "engine/ui/canvas.h"
#include "shell/look/room.h"
#include "shell/look/widgets.h"
#include "tests/support/museum_driver.h"

namespace vlmr {

// Its whole game is a button, "PlayButton", that goes on by one level.
class FakeGallery final : public Component, public IGame {
 public:
  explicit FakeGallery(GalleryType type) : _type(type) {}

  GalleryType GetGalleryType() const override { return _type; }
  void RestartGallery() override { level = 0; }
  void ToggleShowSolution() override {}
  void Save() override {
    // Thrown before the library is touched, so a failing save leaves the stored level as it was.
    if (failing) throw std::runtime_error("The gallery has failed");
    OwnFile().Save("Level", level);
  }
  void Load() override {
    if (failing) throw std::runtime_error("The gallery has failed");
    // -1 stands for a file without a level, which then starts at 0 through RestartGallery.
    level = OwnFile().Load("Level", -1);
    if (level < 0) RestartGallery();
  }
  void GoToLevel(int levelIndex) override { level = levelIndex; }
  std::span<PaintingData> GetGalleryPaintingList() override { return {}; }
  int GetMaxUncoveredPaintingIndex() const override { return level; }
  int GetUnlockedLevelIndex() const override { return level; }
  int NrOfLevels() const override { return nrOfLevels; }
  int GameSeed() const override { return 0; }
  void SetGameSeed(int) override {}
  bool IsStillLoading() const override { return stillLoading; }

  // Registers with the manager on creation, so the manager has to be in the scene first.
  void OnCreate() override { GameManager::Instance()->SetActiveMiniGame(*this); }

  int level = -1;
  int nrOfLevels = 10;
  bool stillLoading = false;
  bool failing = false;

 private:
  // The library is shared, so its default file is set again before each load and save, in case
  // another user has pointed it elsewhere.
  SaveLibrary& OwnFile() const {
    SaveLibrary& saves = Service<SaveLibrary>();
    saves.SetDefaultFile(GameManager::GetSavePath(_type).value());
    return saves;
  }

  GalleryType _type;
};

// AddGameManager comes first because the gallery looks the manager up as soon as it is added.
inline void BuildFakeGallery(GalleryType type) {
  AddGameManager();
  AddRoom(CreateMainCamera());
  AddGalleryUi(AddUiRoot());
  auto& gallery = CreateObject("Gallery").Add<FakeGallery>(type);
  AddIconButton(AddCanvas("Hud").Object(), "PlayButton", "play",
                Centered(kIconButtonSize, {0, 200}))
      .clicked.Connect(gallery, [&gallery] { ++gallery.level; });
}

// Played by touch.
class FakeMuseum : public MuseumDriver {
 public:
  explicit FakeMuseum(DriverOptions options = {}) : MuseumDriver(WithFakes(std::move(options))) {
    Use(PointerDevice::Touch);
  }

  FakeGallery& Gallery() const { return Find<FakeGallery>(); }
  // Waits for the button before each tap, so a gallery that starts at 0 ends at `levels`.
  void EnterAndPlay(GalleryType gallery, int levels) {
    Enter(gallery);
    for (int i = 0; i < levels; ++i) TapWhenOffered("PlayButton");
  }
  // Below the save folder.
  std::string SavePath(const std::string& name) const {
    return Folders().data + "/SaveData/" + name;
  }

 private:
  static DriverOptions WithFakes(DriverOptions options) {
    using enum GalleryType;
    options.scenes = MuseumScenes();
    options.scenes.resize(2);
    for (const GalleryType type : {TheStyle, ZeduzeDuraru, DarIrovUved, RedTree, Suprematism}) {
      options.scenes.push_back(
          {std::string(NamesOf(type).scene), [type] { BuildFakeGallery(type); }});
    }
    options.frameTime = 1.0f / 30;
    return options;
  }
};

}  // namespace vlmr
