// Keeps the Text on its object at a term's translation, through every change of language.
//
//   label.Add<Text>();
//   label.Add<LocalizedText>("Popup/AreYouStillThere");
#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vlmr {

class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string term = {}) : _term(std::move(term)) {}

  // Every setter writes the text at once, also on an inactive object. Without a term the text is
  // left alone.
  const std::string& Term() const { return _term; }
  void SetTerm(std::string term);
  // A term whose translation names the text's font.
  const std::string& SecondaryTerm() const { return _secondaryTerm; }
  void SetSecondaryTerm(std::string term);
  // For the places {0}, {1} and so on.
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
  std::string _term;
  std::string _secondaryTerm;
  std::vector<std::string> _values;
  bool _upperCase = false;
};

}  // namespace vlmr
