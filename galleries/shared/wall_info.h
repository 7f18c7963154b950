// A text on the wall, between paintings. It is veiled until the player has come that far.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/text/text.h"

namespace vlmr {

class WallInfo final : public Component {
 public:
  explicit WallInfo(Text& wallText) : _wallText(wallText) {}

  // Its object carries a LocalizedText.
  Text& WallText() const { return *_wallText; }
  // The term's first line is set as a heading, when more lines follow.
  void SetTerm(const std::string& term);
  // The secondary term's translation names a font.
  void MakeReadable(const std::string& secondaryTerm);

  bool Visible = false;

 private:
  Handle<Text> _wallText;
};

// The text has 300 x 300 units: a heading and about 200 characters.
Template<WallInfo> WallLabelTemplate();
// Points along the wall.
Template<> WallArrowTemplate();
// A pilaster between two rooms.
Template<> WallSplitterTemplate();

}  // namespace vlmr
