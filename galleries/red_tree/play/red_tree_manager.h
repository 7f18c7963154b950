// The Red Tree gallery. It leads from painting to painting and from auction to auction, and keeps
// the player's career. The easel looks after one painting, and the wall after those that were kept.
#pragma once

#include "galleries/red_tree/play/easel.h"
#include "galleries/red_tree/play/red_tree_gallery_manager.h"
#include "galleries/red_tree/play/tree_level_data_controller.h"
#include "galleries/red_tree/rules/career.h"
#include "galleries/red_tree/view/snapshot_flight.h"
#include "shell/game/i_game.h"

namespace vlmr::RedTree {

class RedTreeManager final : public SceneSingleton<RedTreeManager>, public IGame {
 public:
  GalleryType GetGalleryType() const override { return GalleryType::RedTree; }
  void RestartGallery() override;
  void ToggleShowSolution() override {}
  void Save() override;
  void Load() override;
  bool IsStillLoading() const override { return _loading.IsRunning() || _currentAuctionIndex < 0; }
  // There is only ever one level: the painting that is next.
  void GoToLevel(int /*levelIndex*/) override { ResetLevel(); }
  std::span<PaintingData> GetGalleryPaintingList() override { return {}; }
  int GetMaxUncoveredPaintingIndex() const override { return 0; }
  int GetUnlockedLevelIndex() const override { return _career.unlockedAuctionIndex; }
  int NrOfLevels() const override { return 0; }
  int GameSeed() const override { return _career.gameSeed; }
  void SetGameSeed(int seed) override { _career.gameSeed = seed; }

  // Ignored while a painting is being kept and while results are shown.
  void GoToAuction(int auctionIndex, bool force = false);
  void GoToNextAuction() { GoToAuction(_currentAuctionIndex + 1); }
  // Pays the current auction into the bank, and goes on to the next.
  void ShowAuctionResults();
  int CurrentAuctionIndex() const { return _currentAuctionIndex; }
  AuctionData& GetCurrentAuctionData() { return _career.auctionData.at(_currentAuctionIndex); }
  int TotalMoney() const { return _career.totalMoney; }
  void SetTotalMoney(int money);

  void OnKeepBtnPressed();
  void OnRedoBtnPressed();
  // Sets the same painting up again, unless none is due. The other two do so in the next frame.
  void ResetLevel();
  void RequestReset() { _requestReset = true; }
  void ResetLevelWithNewSeed();
  // With the words of the entry that follows from the number of paintings kept.
  void GoToNextLevel();
  bool IsFirstPainting() const;
  std::string CurrentAssignment() const;

  GameState GetState() const { return _state; }
  void RecordState(GameState state);
  int GetNiveau() const { return 0; }
  int GetNrOfNiveaus() const { return 1; }
  // Deletes the gallery's files and forgets the artist's name.
  void ResetProgress();

  void OnCreate() override;
  void OnFirstFrame() override;
  void Update() override;

  Signal<GameState> stateChanged;
  Handle<TreeLevelDataController> levels;
  Handle<Easel> easel;
  Handle<RedTreeGalleryManager> wall;
  Handle<GalleryMenuUI> galleryMenuUI;
  Handle<SnapshotFlight> snapshotFlight;
  Handle<FinancialData> financialDataTaxStage;

 private:
  // Errands that no other change may interrupt, and how far they have got.
  enum class Errand { None, Photographing, Flying, ShowingResults, Credited };

  Task<> LoadRoutine();
  void LeaveWithoutLevels();
  void SetState(GameState state);
  void ShowWallOnly(GalleryState state);
  void AbandonErrand();
  Task<> KeepPainting();
  Task<> SettleAuction();
  void HandleDebugKeys();

  Career _career;
  Pictionary _words;
  GameState _state = GameState::NewAuction;
  int _currentAuctionIndex = -1;
  Errand _errand = Errand::None;
  Routine _errandRoutine;
  Routine _loading;
  bool _requestReset = false;
};

}  // namespace vlmr::RedTree
