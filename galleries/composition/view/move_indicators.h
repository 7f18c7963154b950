// The column beside the player's painting: the level's moves in order, with the current one marked.
// An interactive column shows each type of move once, and a tap makes it the current one.
#pragma once

#include "galleries/composition/rules/painting_controller.h"
#include "galleries/composition/view/move_indicator.h"

namespace vlmr::CompositionRedBlueYellow {

class FlexibleGridLayoutNonUI;

class PuzzleMoveIndicators final : public Component {
 public:
  // The layout is on the same object.
  explicit PuzzleMoveIndicators(FlexibleGridLayoutNonUI& layout);

  void CreateIndicators(const CompRGBPuzzleSetupData& setupData,
                        CompRGBPaintingController& playerController, bool interactive);
  Task<> ShowIndicatorsAnimated();
  // By the move's place in the level's list. Any other index is ignored.
  void HighlightIndicator(int moveIndex) const;
  void UnhighlightAll(bool animated) const;
  void EnableColorMoves(bool enable) const;
  void EnableCrossMoves(bool enable) const;
  void OnColorBlindModeEnabledChanged(bool colorBlindEnabled) const;
  const std::vector<Handle<PuzzleMoveIndicator>>& Icons() const { return _moveIndicators; }

  float highlightedScale = 1.15f;
  float unhighlightedScale = 0.85f;  // Icons that are buttons keep their size.
  float appearDuration = 0.25f;
  float appearInterval = 0.05f;
  Signal<int> onMoveIndicatorClicked;

 private:
  void ClearIcons();
  PuzzleMoveIndicator& AddIcon(const CompRGBPuzzleMove& move, const CompRGBPuzzleSetupData& setup);
  void MakeButton(PuzzleMoveIndicator& indicator, int moveIndex,
                  Handle<CompRGBPaintingController> controller);
  void AddConnector() const;
  float RestingScale() const { return _interactive ? 1 : unhighlightedScale; }

  Handle<FlexibleGridLayoutNonUI> _layout;
  std::vector<Handle<PuzzleMoveIndicator>> _moveIndicators;
  std::vector<Handle<PuzzleMoveIndicator>> _iconOfMove;  // Repeated moves may share one.
  bool _interactive = false;
};

// A column of that height, whose first icon is at its object's origin.
PuzzleMoveIndicators& AddMoveIndicators(SceneObject& parent, float height);

}  // namespace vlmr::CompositionRedBlueYellow
