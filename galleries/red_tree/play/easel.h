// The life of one painting: the assignment, the stroke, the growing tree, the judging, and the
// offer to keep or redo it.
#pragma once

#include "galleries/red_tree/play/stroke_input.h"
#include "galleries/red_tree/play/tree_creator.h"
#include "galleries/red_tree/rules/pictionary.h"
#include "galleries/red_tree/view/judging_stage.h"
#include "galleries/red_tree/view/painting_canvas.h"
#include "galleries/red_tree/view/studio_hud.h"
#include "galleries/red_tree/view/tree_bg_container.h"

namespace vlmr::RedTree {

enum class GameState {
  NewAuction,
  Assignment,
  Drawing,
  TreeGrowing,
  Judging,
  KeepRedo,
  Selling,
  Gallery
};

class Easel final : public Component {
 public:
  // A blank canvas. The same seed and the same words give the same hue and the same word.
  void SetUp(int seed, Pictionary& words, bool isFirstPainting);
  // Ends whatever is going on, and takes no stroke until the next set-up.
  void CleanupPreviousLevel();

  bool OffersChoice() const { return _offersChoice; }
  // The painting stays, but its scores and buttons go.
  void CloseChoice();

  void OnStrokeStarted();
  void OnStrokeFinished(const std::vector<Vec2>& points, StrokeMetrics metrics);
  void OnTreeFullyGrown();
  void OnJudgingPhaseDone();

  void OnFirstFrame() override;
  void Update() override;

  Signal<GameState> stateChanged;
  Signal<> cleanedUp;
  bool enableJudgingPhase = true;
  Jury jury;
  Random random;  // The painting's own, so that nothing can disturb a tree that grows over frames.
  Handle<StrokeInput> input;
  Handle<TreeCreator> treeCreator;
  Handle<PaintingCanvas> canvas;
  Handle<TreeBgContainer> treeBackground;
  Handle<JudgingStage> judgingStage;
  Handle<StudioHud> hud;

 private:
  Task<> PrepareBackground();
  void ShiftHue(float degrees);
  void ShowVerdict(bool show);

  StrokeMetrics _metrics;
  bool _isFirstPainting = false;
  bool _offersChoice = false;
};

}  // namespace vlmr::RedTree
