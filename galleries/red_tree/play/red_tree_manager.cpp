/*
 * Every change of auction passes through GoToAuction, which compares the wanted index with the
 * career's unlocked one and lets SetState arrange easel, wall and menu to match. Two coroutines,
 * KeepPainting and SettleAuction, do the work that spans frames and mark their stage in _errand.
 * While that is not None, GoToAuction and ResetLevel return at once, so each coroutine clears it
 * before it moves on. Save reads the same field to decide how a half-done errand is written.
 */
#include "galleries/red_tree/play/red_tree_manager.h"

#include "core/helpers/date_time_helpers.h"
#include "engine/input/input.h"
#include "engine/localisation/localization.h"
#include "galleries/red_tree/play/artist_name.h"
#include "galleries/red_tree/play/career_file.h"
#include "galleries/shared/without_levels.h"
#include "shell/game/game_manager.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::RedTree {

void RedTreeManager::OnCreate() {
  SceneSingleton::OnCreate();
  if (!IsMarkedForDestroy()) GameManager::Instance()->SetActiveMiniGame(*this);
}

void RedTreeManager::OnFirstFrame() {
  SetGlobalParameter("FParam_Paused", 0, ParameterChange::Jump);
  SetGlobalParameter("Blossom", 0, ParameterChange::Jump);
}

void RedTreeManager::Update() {
  // The flag is cleared before the reset, so several requests within a frame make one reset. A
  // request that comes up during an errand is used up without effect.
  if (std::exchange(_requestReset, false)) ResetLevel();
  if (GlobalGameSettings::Instance().EnableKeyboardDebug) HandleDebugKeys();
}

void RedTreeManager::HandleDebugKeys() {
  if (TheInput().WasPressed(Key::R)) RequestReset();
  if (TheInput().WasPressed(Key::E)) ResetLevelWithNewSeed();
  if (TheInput().WasPressed(Key::C)) easel->input->StopDrawing();
}

// Saving and loading.

void RedTreeManager::RestartGallery() {
  if (!levels->IsLoaded()) return LeaveWithoutLevels();
  _loading.Stop();
  AbandonErrand();
  _career = {.gameSeed = Time().SecondOfMinute()};
  // With the old index left in place, a restart during the first auction would find 0 equal to 0
  // in GoToAuction and end in the popup.
  _currentAuctionIndex = -1;
  SetTotalMoney(0);
  wall->RestartGallery();
  GoToAuction(0);
}

// An errand is saved as not yet begun or as done, never half-way.
void RedTreeManager::Save() {
  if (IsStillLoading()) return;
  wall->FinishSaving();
  Career career = _career;
  // KeepPainting raises the count before the picture is taken, so the copy takes it back: with
  // three kept and the fourth being photographed, _career says 4 and the file 3. The running
  // career is not touched.
  if (_errand == Errand::Photographing)
    --career.auctionData[_currentAuctionIndex].PaintingsCompleted;
  // The money is already in the total here. Saving the next auction as unlocked keeps a later load
  // from selling the same paintings again.
  if (_errand == Errand::Credited) career.Unlock(_currentAuctionIndex + 1, levels->LoadedData());
  SaveCareer(career, _words);
}

void RedTreeManager::Load() {
  _loading.Stop();
  AbandonErrand();
  _loading = StartRoutine(LoadRoutine());
}

Task<> RedTreeManager::LoadRoutine() {
  // The wall may have to open, which needs the scene's first frame behind it.
  co_await NextFrame();
  if (!levels->IsLoaded()) co_return LeaveWithoutLevels();
  std::optional<Career> saved = LoadCareer(levels->LoadedData());
  if (!saved) co_return RestartGallery();
  _career = std::move(*saved);
  SetTotalMoney(_career.totalMoney);
  wall->RebuildAuctionList();
  // Forced, because the loaded auction may be the one already on show, as when a game is loaded
  // twice.
  GoToAuction(_career.unlockedAuctionIndex, /*force=*/true);
}

void RedTreeManager::ResetProgress() {
  GameManager::ClearDirectory(GameManager::GetSavePath(GalleryType::RedTree, true, true).value());
  GameManager::Instance()->yourName.clear();
  GameManager::Instance()->Save(false);
}

// The levels are read when the scene is enabled, before the first frame.
void RedTreeManager::LeaveWithoutLevels() {
  vlmr::LeaveWithoutLevels(GetGalleryType(),
                           levels->gameDataFileName + " and " + levels->wordsFileName);
}

// Auctions.

void RedTreeManager::GoToAuction(int auctionIndex, bool force) {
  if (_errand != Errand::None || auctionIndex < 0) return;
  if (auctionIndex == _currentAuctionIndex && !force) {
    return GameManager::Instance()->ShowPopup(
        {.message = "Already at this gallery", .btn1txt = "OK"});
  }
  // The clamp comes after the comparison above, so a step beyond the last auction meets no popup:
  // the index is held at the last one and its state is chosen anew.
  _currentAuctionIndex = std::min(auctionIndex, Career::kLastAuctionIndex);
  if (_currentAuctionIndex < _career.unlockedAuctionIndex) {
    SetState(GameState::Gallery);
  } else if (_currentAuctionIndex > _career.unlockedAuctionIndex) {
    SetState(GameState::NewAuction);
  } else {
    SetState(GetCurrentAuctionData().IsReadyForAuction() ? GameState::Selling
                                                         : GameState::Assignment);
  }
}

void RedTreeManager::SetState(GameState state) {
  switch (state) {
    case GameState::NewAuction:
      // Must come before Assignment, whose ResetLevel sets nothing up unless the current auction
      // is the unlocked one.
      _career.Unlock(_currentAuctionIndex, levels->LoadedData());
      wall->SetState(GalleryState::NewAuction);
      SetState(GameState::Assignment);
      break;
    case GameState::Assignment:
      // Words and tree parameters have to be in place before ResetLevel, which hands the words to
      // the easel.
      _words.Fill(levels->WordsOfEntry(_currentAuctionIndex));
      easel->treeCreator->SetTreeCreatorParameters(
          levels->LoadedData().Entry(_currentAuctionIndex));
      ResetLevel();
      wall->SetState(GalleryState::Filling);
      galleryMenuUI->ShowHideMenuButton(true);
      galleryMenuUI->HideMenu();
      break;
    case GameState::Selling: ShowWallOnly(GalleryState::Auctioning); break;
    case GameState::Gallery: ShowWallOnly(GalleryState::Gallery); break;
    default: break;
  }
  RecordState(state);
}

void RedTreeManager::RecordState(GameState state) {
  // Stored before the signal, so that a listener that asks GetState gets the new state.
  _state = state;
  stateChanged.Emit(state);
}

// With nothing on the easel, the wall cannot be closed.
void RedTreeManager::ShowWallOnly(GalleryState state) {
  easel->CleanupPreviousLevel();
  galleryMenuUI->ShowMenu();
  galleryMenuUI->ShowHideMenuButton(false);
  wall->SetState(state);
}

void RedTreeManager::SetTotalMoney(int money) {
  _career.totalMoney = money;
  wall->financialDataSold->totalMoney.SetValue(money);
}

void RedTreeManager::ShowAuctionResults() {
  // A second call while the results are shown is ignored, so an auction is not paid twice.
  if (_errand == Errand::None) _errandRoutine = StartRoutine(SettleAuction());
}

Task<> RedTreeManager::SettleAuction() {
  _errand = Errand::ShowingResults;
  // Takes the new total, not the amount to add. Credited is set before saving, as only that stage
  // makes Save unlock the next auction.
  const auto credit = [this](int total) {
    SetTotalMoney(total);
    _errand = Errand::Credited;
    GameManager::Instance()->Save(false);
  };
  co_await financialDataTaxStage->ShowAuctionResults(
      {GetCurrentAuctionData(), TotalMoney(), credit});
  _errand = Errand::None;
  GoToNextAuction();
}

void RedTreeManager::AbandonErrand() {
  // The routine is stopped first, so that ending the flight or closing the results cannot resume
  // it. A count already raised in _career is not taken back here; RestartGallery and LoadRoutine
  // put a whole new career in its place.
  _errandRoutine.Stop();
  _errand = Errand::None;
  snapshotFlight->Cancel();
  financialDataTaxStage->Close();
}

// Paintings.

bool RedTreeManager::IsFirstPainting() const {
  return _currentAuctionIndex == 0 && _career.auctionData.at(0).PaintingsCompleted == 0;
}

std::string RedTreeManager::CurrentAssignment() const { return Translate(_words.Current()); }

void RedTreeManager::ResetLevel() {
  // The index is tested before the auction is fetched, as at() would throw on -1.
  if (_errand != Errand::None || _currentAuctionIndex < 0) return;
  const AuctionData& auction = GetCurrentAuctionData();
  if (auction.IsReadyForAuction() || _currentAuctionIndex != _career.unlockedAuctionIndex) return;
  easel->SetUp(_career.PaintingSeed(_currentAuctionIndex), _words, IsFirstPainting());
  // Shown counting from one: at index 0 with two paintings kept, the player sees auction 1,
  // painting 3.
  easel->hud->ShowProgress(auction.Index + 1, auction.PaintingsCompleted + 1,
                           auction.TotalNrOfPaintings);
}

void RedTreeManager::ResetLevelWithNewSeed() {
  // The reset waits for the next Update, by which time the new seed is set.
  RequestReset();
  SetGameSeed(DateTimeHelpers::NewSeed());
}

void RedTreeManager::GoToNextLevel() {
  // Wraps round when more paintings are kept than there are entries: with 4 entries and 5
  // paintings kept, entry 1 is used.
  const int entry = GetCurrentAuctionData().PaintingsCompleted % levels->LoadedData().Count();
  _words.Fill(levels->WordsOfEntry(entry));
  ResetLevel();
}

void RedTreeManager::OnRedoBtnPressed() {
  if (!easel->OffersChoice()) return;
  easel->CloseChoice();
  RequestReset();
}

void RedTreeManager::OnKeepBtnPressed() {
  if (!easel->OffersChoice()) return;
  // Closing the choice makes a second press fail the test above, so only one KeepPainting runs.
  easel->CloseChoice();
  _errandRoutine = StartRoutine(KeepPainting());
}

Task<> RedTreeManager::KeepPainting() {
  _errand = Errand::Photographing;
  // The old count is the index of the place on the wall: with two kept, the picture goes to place
  // 2 and the count becomes 3.
  const int painting = GetCurrentAuctionData().PaintingsCompleted++;
  _words.UseUpCurrent();
  co_await EnsureArtistName();
  const Sprite snapshot = co_await wall->SavePaintingCamView(painting, CurrentAssignment());

  // From here on the painting counts as kept, and Save no longer takes it off.
  _errand = Errand::Flying;
  co_await snapshotFlight->PlaySnapshotAnimation(snapshot,
                                                 galleryMenuUI->GetShowMenuButtonPosition());

  _errand = Errand::None;
  if (GetCurrentAuctionData().IsReadyForAuction()) {
    // The index has not changed, so without force this would only show the popup instead of
    // opening the sale.
    GoToAuction(_currentAuctionIndex, /*force=*/true);
  } else {
    GoToNextLevel();
  }
}

}  // namespace vlmr::RedTree
