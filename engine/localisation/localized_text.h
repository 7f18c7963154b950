// Keeps the Text on its object at a term's translation, through every change of language.
//
//   Text& label = AddText(panel, "Message", "");
//   label.Object().Add<LocalizedText>("Popup/AreYouStillThere");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vlmr {

class Text;

class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string term = {}) : _term(std::move(term)) {}

  // Every setter writes the text at once, also on an inactive object. Taking the term away empties
  // the text; from then on it is left alone.
  const std::string& Term() const { return _term; }
  void SetTerm(std::string_view term);
  // A term whose translation names the text's font, as text_style.h spells it: "Label".
  const std::string& SecondaryTerm() const { return _secondaryTerm; }
  void SetSecondaryTerm(std::string term);
  // For the places {0}, {1} and so on. While a place of the translation has no value, the text
  // is empty.
  void SetValues(std::vector<std::string> values);
  // Capitals, by the rules of the language. Not for a translation that has markup.
  void SetUpperCase(bool upperCase);

  // Also happens at every enable step.
  void Refresh();

  void OnCreate() override;
  void OnEnable() override { Refresh(); }

  // Listeners may rewrite the translation before it is shown.
  Signal<std::string&> localizing;

 private:
  void ApplyFont(Text& text) const;

  std::string _term;
  std::string _wording;  // Kept for its memory: a timeline sets the term every frame.
  std::string _secondaryTerm;
  std::vector<std::string> _values;
  bool _upperCase = false;
};

}  // namespace vlmr
