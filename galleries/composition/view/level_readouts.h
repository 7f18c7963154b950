// What a level tells the player about their progress: the move counter and the hint marker.
#pragma once

#include "engine/text/text.h"
#include "galleries/composition/rules/puzzle.h"
#include "galleries/shared/comp_rgb_hint_view.h"

namespace vlmr::CompositionRedBlueYellow {

class CompRGBPaintingView;

struct MoveCounter {
  // The moves are written downwards, a digit to a line, to fit between the paintings.
  void UpdateMoveCounterHUD(int nrOfMoves, int par) const;

  Handle<Text> puzzleClicksText, puzzleParText;
  Color onParColor = palette::kBlue;
  Color overParColor = Color::Hex(0xB92A21);
};

// One at a time.
class HintMarker {
 public:
  void Show(int number, const Puzzle::Hint& hint, CompRGBPaintingView& view);
  void Remove();

  Template<CompRGBHintView> hintTemplate = HintMarkerTemplate();
  float hintZPos = -0.3f;

 private:
  Handle<SceneObject> _marker;
};

}  // namespace vlmr::CompositionRedBlueYellow
