// A numbered hint marker: a disc one unit wide with a label. Whoever makes it sets the label's text
// and colour, and the marker's place and scale.
//
//   CompRGBHintView& marker = HintMarkerTemplate().Instantiate(&board);
//   marker.Text().SetText("1");
#pragma once

#include "engine/scene/template.h"
#include "engine/text/text.h"

namespace vlmr {

class CompRGBHintView final : public Component {
 public:
  explicit CompRGBHintView(vlmr::Text& text) : _text(text) {}

  vlmr::Text& Text() const { return *_text; }

  // The disc turns dark behind a light label, so that a label of any colour can be read.
  void LateUpdate() override;

  Handle<Renderer> disc;
  Color lightDisc = palette::kCanvas;  // Behind a dark label.

 private:
  Handle<vlmr::Text> _text;
};

Template<CompRGBHintView> HintMarkerTemplate(int sortingOrder = 500);

}  // namespace vlmr
