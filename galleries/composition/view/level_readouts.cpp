/*
 * Writes the move count against par, and keeps at most one numbered hint marker on a painting.
 */
#include "galleries/composition/view/level_readouts.h"

#include <fmt/format.h>

#include "engine/animation/tweens.h"
#include "galleries/composition/view/painting_view.h"

namespace vlmr::CompositionRedBlueYellow {

void MoveCounter::UpdateMoveCounterHUD(int nrOfMoves, int par) const {
  // Reaching par exactly still counts as on par: with a par of 5, the fifth move keeps onParColor
  // and the sixth brings overParColor.
  const Color color = nrOfMoves > par ? overParColor : onParColor;
  puzzleParText->SetText(fmt::format("<color={}>{}</color>", color.ToHex().substr(0, 7), par));
  // The join runs over the characters of the number, so 12 becomes "1<br>2".
  puzzleClicksText->SetText(fmt::format("{}", fmt::join(std::to_string(nrOfMoves), "<br>")));
}

void HintMarker::Show(int number, const Puzzle::Hint& hint, CompRGBPaintingView& view) {
  // _marker is the only handle to the old marker, so it must go before the handle is overwritten.
  Remove();
  CompRGBHintView& marker = hintTemplate.Instantiate(&view.Object());
  marker.Text().SetText(std::to_string(number));
  marker.Text().SetColor(hint.color);
  marker.lightDisc = palette::kYellow;  // Sets it apart from the white buttons around it.
  _marker = marker.Object();
  _marker->SetLocalPosition({hint.position, hintZPos});
  KeepUpright(*_marker, view);

  const CompRGBPaintingModel& model = view.Controller()->PaintingModel();
  const float size = 0.6f * std::min(model.CellWidth(), model.CellHeight());
  // A mirrored view has a negative x scale. Giving the marker the same sign makes the two cancel,
  // so the number reads the right way round.
  const float width = std::copysign(size, view.Object().LocalScale().x);  // Never mirror writing.
  TweenScale(*_marker, {width, size, 0.6f}, 0.35f).From(0).SetEase(Ease::OutBack);
}

void HintMarker::Remove() {
  if (_marker) _marker->Destroy();
}

}  // namespace vlmr::CompositionRedBlueYellow
