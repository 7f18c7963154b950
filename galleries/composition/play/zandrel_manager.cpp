/*
 * Ties the gallery to its scene, the menu, the wall of paintings and the save. OnCreate looks up
 * its partners and registers the manager as the active game; Update then counts down the timers
 * and carries out a requested reset. Opening the menu fades the play field out, and closing it
 * brings the field back. Load and RestartGallery both fill _progress and the quote indices before
 * they enter a level. The wall and the prompts are optional here, so calls to them are guarded.
 */
#include "galleries/composition/play/zandrel_manager.h"

#include "core/helpers/date_time_helpers.h"
#include "core/helpers/extensions.h"
#include "core/helpers/game_time.h"
#include "engine/animation/sequence_player.h"
#include "engine/animation/tweens.h"
#include "engine/base/log.h"
#include "engine/input/colliders.h"
#include "engine/platform/display.h"
#include "engine/storage/save_library.h"
#include "engine/ui/canvas_group.h"
#include "galleries/composition/play/progression_manager.h"
#include "galleries/composition/rules/settings.h"
#include "galleries/shared/without_levels.h"
#include "shell/audio/music_player.h"
#include "shell/game/game_manager.h"
#include "shell/menus/gallery_menu_ui.h"
#include "shell/menus/hand_cursor.h"
#include "shell/save/save_load_keys.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

namespace keys = SaveLoadKeys::TheStyle;

constexpr float kHideSeconds = 0.25f;

// Finds inactive objects too. The result is null if there is no such object or it has no player,
// and Play accepts that.
SequencePlayer* SequenceTagged(std::string_view tag) {
  const SceneObject* object = TheWorld().FindByTag(tag, Inactive::Include);
  return object ? object->Get<SequencePlayer>() : nullptr;
}

void Play(const Handle<SequencePlayer>& sequence) {
  if (sequence) sequence->Play();
}

// Answers true in the one frame in which the timer runs out.
bool RunsOut(float& timer) { return timer > 0 && (timer -= Time().Delta()) <= 0; }

}  // namespace

void ZandrelManager::OnCreate() {
  SceneSingleton::OnCreate();
  // The base class can mark this object for destruction. It must then not register itself as the
  // active game.
  if (IsMarkedForDestroy()) return;
  // The generator is talkative, but only as information, which players do not see unless they ask
  // for it with VLMR_LOG=info. Warnings and errors are never switched off.
  _progressionManager = TheWorld().Find<ProgressionManager>();
  _vellumereAnimation = SequenceTagged(kVellumereSignTutorialTag);
  _restartButtonTutorialAnimation = SequenceTagged(kRestartButtonTutorialTag);
  GameManager::Instance()->SetActiveMiniGame(*this);
  LeaveLevel();
}

void ZandrelManager::OnEnable() {
  GalleryMenuUI* menu = TheWorld().Find<GalleryMenuUI>();
  if (!menu) return;
  menu->OnOpenStart.Connect(*this, &ZandrelManager::OnMenuOpenStart);
  menu->OnOpenEnd.Connect(*this, &ZandrelManager::OnMenuOpenEnd);
  menu->OnCloseStart.Connect(*this, &ZandrelManager::OnMenuCloseStart);
}

// Looks the menu up again, as it may be gone by now. The list must name the same signals that
// OnEnable connects.
void ZandrelManager::OnDisable() {
  GalleryMenuUI* menu = TheWorld().Find<GalleryMenuUI>();
  if (!menu) return;
  for (Signal<>* event : {&menu->OnOpenStart, &menu->OnOpenEnd, &menu->OnCloseStart}) {
    event->Disconnect(*this);
  }
}

void ZandrelManager::OnFirstFrame() {
  Service<Colliders>().automaticTriggers = false;
  MusicPlayer::DeStijlMusicInst().Start();
  if (!CompRGBDebugSettings::Instance().InstallationMode) return;
  Display& display = Service<Display>();
  LogInfo("displays connected: {}", display.DisplayCount());
  display.ActivateSecondDisplay();
}

void ZandrelManager::Update() {
  // A timer of 0.8 with frames of 0.5 seconds goes to 0.3, then to -0.2, and acts; after that it
  // rests, since it is no longer above zero.
  if (RunsOut(puzzleSolvedTimer)) CheckIfPuzzleSolvedAfterMove();
  // The flag is cleared before the reset runs, so a request made during it is kept for the next
  // frame. Several requests within one frame give one reset.
  if (std::exchange(_requestReset, false)) ResetLevel();
  if (RunsOut(vellumereStartTimer)) ShowVellumereTutorial();
  AdvanceManualTweens(GameTime::UnscaledDeltaTime());
}

// The wall.

void ZandrelManager::ShowPlayField(bool show) const {
  for (const auto& root : {puzzeHUDRoot, solutionRoot, puzzleRoot}) root->SetActive(show);
  // Stays hidden either way, so closing the menu does not bring back the quote's HUD.
  quoteHUDRoot->SetActive(false);
}

void ZandrelManager::OnMenuOpenStart() const {
  // The objects are switched off only when the fade has ended, or they would vanish at once.
  TweenAlpha(*playField, 0, kHideSeconds).OwnedBy(*this).OnComplete([this] {
    ShowPlayField(false);
  });
}

void ZandrelManager::OnMenuCloseStart() const {
  // The menu may close within the 0.25 seconds of the fade. Left alive, the tween would go on to
  // zero and then hide the field that is shown here.
  KillTweens(*playField);
  playField->SetAlpha(1);
  ShowPlayField(true);
}

void ZandrelManager::OnMenuOpenEnd() {
  // The wall and the level index are read when the delay is over, not when the menu opens, so a
  // level change in between is followed.
  const auto scroll = [this] {
    if (!Wall()) return;
    Wall()->SmoothScrollToLevel(CurrentLevelIndex(), GameManager::Instance()->IsLoading());
  };
  Extensions::InvokeWithDelay(*this, scroll, 0.3f);
}

void ZandrelManager::SmoothScrollToActiveLevelAfterLoad() const {
  if (Wall()) Wall()->SmoothScrollToLevel(CurrentLevelIndex(), true);
}

void ZandrelManager::TakeProgressionMenuPaintingSnapshot() const {
  if (Wall()) Wall()->TakePaintingSnapshot(CurrentLevelIndex());
}

Task<> ZandrelManager::TakeProgressionMenuQuoteSnapShot(int quoteIndex) const {
  co_await NextFixedStep();
  if (Wall()) Wall()->TakeQuoteSnapshot(quoteIndex);
}

// Prompts.

void ZandrelManager::EnableHandCursor(bool newValue) {
  if (HandCursor* cursor = TheWorld().Find<HandCursor>()) cursor->EnableHandCursor(newValue);
}

void ZandrelManager::ShowVellumereTutorial() const { Play(_vellumereAnimation); }
void ZandrelManager::ShowRestartButtonTutorial() const { Play(_restartButtonTutorialAnimation); }
void ZandrelManager::ShowTapQuoteToContinueTutorial() const { Play(tapQuoteToContinueTutorial); }

void ZandrelManager::StopVellumereTutorial() const {
  if (_vellumereAnimation) _vellumereAnimation->Stop();
}

// Progress.

void ZandrelManager::ToggleShowSolution() {
  bool& show = CompRGBDebugSettings::Instance().ShowSolution;
  show = !show;
}

void ZandrelManager::UnlockUpTo(int levelIndex) {
  // Never goes down: with 7 unlocked, a call with 3 leaves 7.
  _progress.unlockedLevelIndex = std::max(_progress.unlockedLevelIndex, levelIndex);
}

void ZandrelManager::Save() {
  if (NrOfLevels() < 1) return;  // The level file could not be read, and so the save was not.
  SaveGalleryProgress(GetGalleryType(), _progress);
  SaveLibrary& saves = Service<SaveLibrary>();
  saves.Save(keys::UnlockedQuoteIndex, _unlockedQuoteIndex);
  saves.Save(keys::CurrentQuoteIndex, _currentQuoteIndex);
  saves.Save(keys::IsQuote, false);
  if (Wall()) Wall()->Save();
}

void ZandrelManager::Load() {
  std::optional<GalleryProgress> saved = LoadGalleryProgress(GetGalleryType(), NrOfLevels());
  if (!saved) return RestartGallery();
  _progress = std::move(*saved);
  const QuoteIndices quotes = ReadQuoteIndices(Service<SaveLibrary>());
  _unlockedQuoteIndex = quotes.unlocked;
  _currentQuoteIndex = quotes.current;
  if (Wall()) Wall()->Load();
  // A score other than -1 on the last painting counts as a finished gallery. With 20 levels that
  // is painting 19, and at() throws if the list is shorter.
  if (Wall() && _progress.paintings.at(NrOfLevels() - 1).Score != -1) Wall()->OnGameCompleted();
  GoToLevel(CurrentLevelIndex(), _currentQuoteIndex, false, true);
}

// Without levels it leaves before touching the progress. Otherwise everything is replaced, with
// one painting entry per level, which Load and the wall's index rely on. The current level of -1
// lies before the first, for GoToNextLevel to step on from.
void ZandrelManager::RestartGallery() {
  if (NrOfLevels() < 1) return LeaveWithoutLevels(GetGalleryType(), CompRGBLevelData::kFile);
  _progress = {.gameSeed = DateTimeHelpers::NewSeed(),
               .currentLevelIndex = -1,
               .unlockedLevelIndex = 0,
               .paintings = std::vector<PaintingData>(NrOfLevels())};
  _unlockedQuoteIndex = _currentQuoteIndex = -1;
  if (Wall()) Wall()->RestartGallery();
  GoToNextLevel(true);
}

}  // namespace vlmr::CompositionRedBlueYellow
