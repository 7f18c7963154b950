#include "galleries/red_tree/play/easel.h"

#include "engine/input/input.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "shell/game/game_manager.h"

namespace vlmr::RedTree {
namespace {

constexpr float kSettlingSeconds = 0.5f;  // Until the scene has faded in.

}  // namespace

void Easel::SetUp(int seed, Pictionary& words, bool isFirstPainting) {
  CleanupPreviousLevel();
  _isFirstPainting = isFirstPainting;
  random.Seed(seed);
  if (RedTreeSettings::Instance().Profile.ColorAdjustment) ShiftHue(random.Float(-180, 180));
  words.Pick(random);
  hud->ShowAssignment(words.Current(), /*withHint=*/isFirstPainting);
  input->Accept();
}

void Easel::CleanupPreviousLevel() {
  if (treeBackground->Object().IsActiveSelf()) canvas->LeaveAfterimage();
  input->Block();
  treeCreator->Reset();
  treeBackground->Hide();
  judgingStage->Cancel();
  hud->HideAssignment();
  CloseChoice();
  cleanedUp.Emit();
}

// The whole scene turns, and the photographs of the painting with it, so that its picture on the
// wall looks as it did on the easel.
void Easel::ShiftHue(float degrees) {
  hud->camera->post.hueShift = degrees;
  canvas->paintingGrabCamera->post.hueShift = degrees;
}

void Easel::CloseChoice() {
  _offersChoice = false;
  ShowVerdict(false);
}

void Easel::OnStrokeStarted() {
  hud->HideHint();
  stateChanged.Emit(GameState::Drawing);
}

void Easel::OnStrokeFinished(const std::vector<Vec2>& points, StrokeMetrics metrics) {
  _metrics = metrics;
  stateChanged.Emit(GameState::TreeGrowing);
  treeBackground->Appear();
  hud->HideAssignment();
  treeCreator->GenerateAndDrawTree(points);
}

void Easel::OnTreeFullyGrown() {
  stateChanged.Emit(GameState::Judging);
  if (!enableJudgingPhase) return OnJudgingPhaseDone();
  const Scores scores = jury.Judge(_metrics, _isFirstPainting, random);
  const auto& messages = RedTreeSettings::Instance().Judging.EvaluationMessages;
  judgingStage->StartJudging(scores, HVRandom::FromList(random, messages));
}

void Easel::OnJudgingPhaseDone() {
  _offersChoice = true;
  stateChanged.Emit(GameState::KeepRedo);
  ShowVerdict(true);
}

void Easel::OnFirstFrame() { StartRoutine(PrepareBackground()); }

// While the player reads the assignment, and nothing much moves.
Task<> Easel::PrepareBackground() {
  co_await WaitSeconds(kSettlingSeconds);
  while (treeBackground->LoadNextPicture()) {
    co_await NextFrame();
    canvas->Rehearse(treeBackground->Object());
    co_await NextFrame();
  }
}

// A finger held on the painting shows it bare.
void Easel::Update() {
  if (!_offersChoice) return;
  const bool held = TheInput().Primary().held;
  if (!held || !GameManager::Instance()->IsPointerOverUIElement()) ShowVerdict(!held);
}

void Easel::ShowVerdict(bool show) {
  judgingStage->ShowJudging(show && enableJudgingPhase);
  show ? hud->ShowNavigationButtons(/*withRedo=*/!_isFirstPainting) : hud->HideNavigationButtons();
}

}  // namespace vlmr::RedTree
