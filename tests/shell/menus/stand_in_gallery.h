// A gallery with no game in it, for trying the UI root and the snapshot wall. Its level is a red
// square on a background that is blue in even levels and yellow in odd ones.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "galleries/shared/gallery_progress.h"
#include "galleries/shared/snapshot_wall.h"
#include "shell/game/game_manager.h"
#include "shell/menus/ui_root.h"
#include "tests/support/game_driver.h"

namespace vlmr {

class StandInGallery final : public Component, public IGame {
 public:
  void OnCreate() override { GameManager::Instance()->SetActiveMiniGame(*this); }

  GalleryType GetGalleryType() const override { return type; }
  void RestartGallery() override {
    progress = {.paintings = std::vector<PaintingData>(NrOfLevels())};
    wall->RestartGallery();
    GoToLevel(0);
  }
  void Save() override {
    SaveGalleryProgress(type, progress);
    wall->Save();
  }
  void Load() override {
    const auto saved = LoadGalleryProgress(type, NrOfLevels());
    if (!saved) return RestartGallery();
    progress = *saved;
    wall->Load();
  }
  void GoToLevel(int level) override {
    progress.currentLevelIndex = level;
    progress.unlockedLevelIndex = std::max(progress.unlockedLevelIndex, level);
    wall->PaintingGrabCamera->background = level % 2 == 0 ? palette::kBlue : palette::kYellow;
  }
  void ToggleShowSolution() override {}
  std::span<PaintingData> GetGalleryPaintingList() override { return progress.paintings; }
  int GetMaxUncoveredPaintingIndex() const override { return progress.unlockedLevelIndex; }
  int GetUnlockedLevelIndex() const override { return progress.unlockedLevelIndex; }
  int NrOfLevels() const override { return levels; }
  int GameSeed() const override { return progress.gameSeed; }
  void SetGameSeed(int seed) override { progress.gameSeed = seed; }

  // Plays the first levels and photographs each.
  void Reach(GameDriver& game, int lastLevel) {
    for (int level = 0; level <= lastLevel; ++level) {
      GoToLevel(level);
      StartRoutine(wall->TakeSnapshot(level));
      game.RunFrames();
    }
  }

  GalleryType type = GalleryType::TheStyle;
  int levels = 12;
  GalleryProgress progress;
  Handle<SnapshotWall> wall;
};

inline void BuildStandInGallery() {
  AddGameManager();
  CreateMainCamera();
  AddGalleryUi(AddUiRoot());
  CreateObject("Level").Add<SpriteRenderer>(Vec2(4, 4), palette::kRed);
  SceneObject& grab = CreateInactiveObject("GrabCamera");
  grab.SetLocalPosition({0, 0, -10});

  SceneObject& object = CreateObject("Gallery");
  auto& gallery = object.Add<StandInGallery>();
  gallery.wall = object.Add<SnapshotWall>("TheStyleGalleryImage", "StandInWall");
  gallery.wall->game = Handle<IGame>(gallery, gallery);
  gallery.wall->PaintingGrabCamera = grab.Add<Camera>();
}

// That gallery, and a front desk without any user interface.
inline DriverOptions StandInMuseum() {
  return {.scenes = {{"CompositionRedBlueYellow", BuildStandInGallery},
                     {"FrontDesk", [] { AddGameManager(); }}}};
}

}  // namespace vlmr
