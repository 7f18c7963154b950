/*
 * Writes a translated term into the Text on the same object. The setters, the enable step and
 * languageChanged all lead to Refresh, which sets the font, translates, fills the places, lets
 * listeners rewrite the result and writes it last.
 */
#include "engine/localisation/localized_text.h"

#include "engine/base/log.h"
#include "engine/localisation/localization.h"
#include "engine/localisation/wording.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace vlmr {

void LocalizedText::SetTerm(std::string_view term) {
  Text* text = Object().Get<Text>();
  // Refresh leaves the text alone once there is no term, so it is emptied here, and only when a
  // term is really taken away.
  if (text && term.empty() && !_term.empty()) text->SetText("");
  _term = term;
  Refresh();
}

void LocalizedText::SetSecondaryTerm(std::string term) {
  _secondaryTerm = std::move(term);
  Refresh();
}

void LocalizedText::SetValues(std::vector<std::string> values) {
  _values = std::move(values);
  Refresh();
}

void LocalizedText::SetUpperCase(bool upperCase) {
  _upperCase = upperCase;
  Refresh();
}

void LocalizedText::Refresh() {
  Text* text = Object().Get<Text>();
  if (!text) return;
  if (!_secondaryTerm.empty()) ApplyFont(*text);
  if (_term.empty()) return;
  _wording = Service<Localization>().Translate(_term);
  // A place that nothing fills is never shown: until it is, the text stays empty. Without values
  // a listener may fill them; a value may hold braces of its own.
  bool unfilled = (PlacesIn(_wording) >> _values.size()).any();
  // The check above must come first, since filling removes places. "{0} of {1}" sets bits 0 and 1;
  // shifted by one value, a bit remains, so the text ends up empty.
  if (!_values.empty()) _wording = FillPlaces(_wording, _values);
  localizing.Emit(_wording);
  if (_values.empty()) unfilled = PlacesIn(_wording).any();
  if (unfilled) _wording.clear();
  if (_upperCase) _wording = UpperCase(_wording);
  text->SetText(_wording);
}

void LocalizedText::OnCreate() {
  Service<Localization>().languageChanged.Connect(*this, &LocalizedText::Refresh);
}

void LocalizedText::ApplyFont(Text& text) const {
  // A secondary term without a translation stands for itself, so it is then tried as a font name.
  const std::optional<Font> font = FontNamed(Service<Localization>().Translate(_secondaryTerm));
  if (!font) return LogWarning("The term \"{}\" names no font", _secondaryTerm);
  text.SetFont(*font);
}

}  // namespace vlmr
