/*
 * Runs the memory game from a tap to the next level. Every change of level goes through
 * CreateNewLevel, which resets the level's state and has the painting and the group rows rebuilt.
 * A tap starts a turn, and when that ends MemoryRules judges the shape against _details, the state
 * that all steps share; wrong shapes turn back. Once all groups are found a timer starts, and
 * Update goes on when it runs out. Signals report each step to listeners.
 */
#include "galleries/suprematism/play/suprematism_manager.h"

#include "engine/input/input.h"
#include "engine/storage/save_library.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "galleries/suprematism/play/difficulty_manager_ostrelin.h"
#include "galleries/suprematism/rules/memory_rules.h"
#include "shell/game/game_manager.h"
#include "shell/save/save_rules.h"

namespace vlmr::ORMSK {
namespace {

constexpr float kTurnBackDelay = 0.35f;  // Seconds in which a wrong shape can be memorised.
constexpr float kSolvedSeconds = 1;

Button* ButtonOn(const SceneObject* object) { return object ? object->Get<Button>() : nullptr; }

}  // namespace

void SuprematismManager::OnCreate() {
  SceneSingleton::OnCreate();
  // An object that the base has marked for destruction must stop here: the steps below would wipe
  // the scene's tagged shapes and make it the active game.
  if (IsMarkedForDestroy()) return;
  HookButtons();
  DestroyAllShapes();
  _painting = CreateObject("Solution").Add<OstrelinPainting>(_settings);
  _painting->shapeClicked.Connect(*this, &SuprematismManager::OnShapeClicked);
  _painting->shapePressed.Connect(
      *this, [this](ButtonHV& button) { shapePressed.Emit(*button.Object().Get<SprShape>()); });
  GameManager::Instance()->SetActiveMiniGame(*this);
}

void SuprematismManager::HookButtons() {
  if (Button* hideMenu = ButtonOn(HideMenuFullScreenButton.Get())) {
    hideMenu->clicked.Connect(*this, [this] { _handleInput = true; });
  }
  if (Button* toggle = ButtonOn(TheWorld().FindByTag("ShowSolutionToggle"))) {
    toggle->clicked.Connect(*this, &SuprematismManager::ToggleShowSolution);
  }
}

void SuprematismManager::DestroyAllShapes() {
  while (SceneObject* shape = TheWorld().FindByTag("Shape")) Suprematism::DestroyAtOnce(*shape);
}

void SuprematismManager::RestartGallery() {
  DifficultyManagerOstrelin& difficulty = *DifficultyManagerOstrelin::Instance();
  // Both copies are set, because the difficulty manager passes its number on only when a level is
  // solved or unsolved. The text of the new level would otherwise still show the old one.
  difficulty.StartComplexity = PuzzleComplexity = 1;
  difficulty.PuzzleSolvedCounter = 0;
  _gameSeed = Time().SecondOfMinute();
  _unlockedLevelIndex = -1;
  CreateNewLevel(0);
}

void SuprematismManager::Load() {
  SaveLibrary& saves = Service<SaveLibrary>();
  saves.SetDefaultFile(*GameManager::GetSavePath(GalleryType::Suprematism));
  const std::optional<SuprematismSave> saved = ReadSuprematismSave(saves);
  if (!saved) return RestartGallery();

  _gameSeed = saved->gameSeed;
  _unlockedLevelIndex = saved->unlockedLevelIndex;
  CreateNewLevel(saved->currentLevelIndex);
  GameManager::Instance()->ShowMenu(true, false, true);
  onGameLoaded.Emit();
}

void SuprematismManager::CreateNewLevel(int levelIndex) {
  // Comes before any change, so listeners can still look at the old level.
  levelClearing.Emit();
  _currentLevelIndex = levelIndex;
  NrOfClicks = 0;
  // Cancels a pending advance; without this, a level chosen during the final second would inherit
  // the countdown.
  _puzzleSolvedTimer = 0;
  _handleInput = true;
  _details = FillDetailsForLevel(levelIndex);
  _painting->Regenerate(WrappingAdd(levelIndex, _gameSeed), _details);
  MemoryGroupUI->Rebuild(_details, _settings.Colors);
  UpdateClicksText();
  levelCreated.Emit();
}

void SuprematismManager::OnShapeClicked(ButtonHV& button) {
  SprShape& shape = *button.Object().Get<SprShape>();
  if (shape.Flipped) return;
  // The rules are asked only when the turn has ended, so a shape is fully open before it is
  // judged.
  Turn(shape, SprShape::kOpen).OnComplete([this, &shape] { OnShapeFlipped(shape); });
  turnStarted.Emit(shape);
}

void SuprematismManager::OnShapeFlipped(SprShape& shape) {
  // Read before OpenShape, which works on the same details and may leave another current group
  // behind.
  const int attempted = _details.CurrentMemoryGroup;
  const std::vector<int> wrong = MemoryRules::OpenShape(_details, shape);
  if (wrong.empty()) {
    MemoryGroupUI->SetLight(shape, true);
    shapeAccepted.Emit(shape);
  } else {
    for (const int index : wrong) UnflipShape(*_painting->Shapes[index]);
    attemptFailed.Emit(attempted);
  }
  // Runs before the solved check, so the listeners of groupFound have been called when the
  // countdown starts. For a shape that completes its group, shapeAccepted comes first and
  // groupFound second.
  CheckIfNewMatch();
  if (CheckIfPuzzleSolved()) _puzzleSolvedTimer = kSolvedSeconds;
}

void SuprematismManager::UnflipShape(SprShape& shape) {
  shape.Flipped = false;
  MemoryGroupUI->SetLight(shape, false);
  Turn(shape, SprShape::kClosed).SetDelay(kTurnBackDelay);
}

Tween SuprematismManager::Turn(SprShape& shape, float angle) const {
  return shape.TurnTo(angle, _settings.ShapeRotationDuration)
      .SetEase(_settings.ShapeRotationCurve)
      .OwnedBy(*this);
}

bool SuprematismManager::CheckIfNewMatch() {
  const std::optional<int> group = MemoryRules::CheckIfNewMatch(_details, _painting->Records());
  if (group) groupFound.Emit(*group);
  return group.has_value();
}

bool SuprematismManager::CheckIfPuzzleSolved() const {
  return MemoryRules::CheckIfPuzzleSolved(_details);
}

void SuprematismManager::PuzzleSolved() {
  _handleInput = false;
  // Emitted before the next level is made: the difficulty manager raises PuzzleComplexity in this
  // call, and CreateNewLevel then writes it into the text.
  OnPuzzleSolved.Emit();
  GoToNextLevel();
}

void SuprematismManager::Update() {
  // Gates only the requested reset and the refresh of the text. Taps on shapes arrive through the
  // painting's signal.
  if (_handleInput) HandleInput();
  if (_puzzleSolvedTimer <= 0) return;
  _puzzleSolvedTimer -= Time().Delta();
  // The check above lets only a running timer get here, so the advance happens once, in the frame
  // that brings it to 0 or below.
  if (_puzzleSolvedTimer <= 0 && CheckIfPuzzleSolved()) PuzzleSolved();
}

void SuprematismManager::HandleInput() {
  // Taking the request clears it, so one request makes one new level. While input is off it stays
  // pending.
  if (std::exchange(_requestReset, false)) {
    _gameSeed = Time().SecondOfMinute();
    CreateNewLevel(_currentLevelIndex);
  } else if (TheInput().Primary().pressed) {
    UpdateClicksText();
  }
}

void SuprematismManager::UpdateClicksText() const {
  if (!PuzzleClicksText) return;
  std::string clicks = std::to_string(NrOfClicks);
  // Reaching the complexity is still within bounds: at a complexity of 2, two clicks read "2/2"
  // plainly and a third is coloured.
  if (NrOfClicks > PuzzleComplexity) {
    const std::string rgb = _settings.ToManyClicksColor.ToHex().substr(0, 7);
    clicks = "<color=" + rgb + ">" + clicks + "</color>";
  }
  PuzzleClicksText->SetText(std::to_string(PuzzleComplexity) + "/" + clicks);
}

}  // namespace vlmr::ORMSK
