/*
 * Lays out a word as a row of letter spaces and counts those still empty. Whether a space is
 * filled is held only by its text being enabled, which the count reads back from the children.
 */
#include "galleries/city_grid/view/word.h"

#include "core/helpers/hv_transform_extensions.h"
#include "engine/localisation/localization.h"
#include "engine/text/utf8.h"
#include "shell/look/contrast.h"

namespace vlmr::DarIrovUved {

void LetterFace::Show(char32_t character) const { text->SetText(UpperCase(EncodeUtf8(character))); }

void LetterFace::SetMaterial(const MaterialPtr& material) const {
  const Color ink = material->GetColor();
  text->SetColor(ink);
  plate->SetColor(InkOn(ink));
  trim->SetMaterial(material);
}

void NYCLetterSpace::SetLetter(char32_t letter) {
  _letter = letter;
  _face.Show(letter);
}

void NYCLetterSpace::SetFilled(bool filled) {
  _face.text->SetEnabled(filled);
  _face.trim->Object().SetActive(!filled);
}

void NYCWord::SetWord(std::u32string word) {
  _word = std::move(word);
  HVTransformExtensions::DestroyAllChildren(Object());
  for (std::size_t k = 0; k < _word.size(); ++k) {
    // A blank takes up a place but gets no child, so child indices and character positions differ:
    // "A B" has children 0 and 1, at 0.5 and 2.5.
    if (_word[k] == U' ') continue;
    NYCLetterSpace& space = _letterSpaceTemplate.Instantiate(&Object());
    space.Object().SetLocalPosition({static_cast<float>(k) + 0.5f, 0, 0});
    space.SetLetter(_word[k]);
    // The letter is set but hidden, so GetLetter tells what an empty space waits for.
    space.SetFilled(false);
  }
}

Rect NYCWord::Area() const {
  return Rect::FromMinMax(Object().ToWorld({0, -0.5f, 0}),
                          Object().ToWorld({static_cast<float>(_word.size()), 0.5f, 0}));
}

// A word without spaces has 0 remaining and so counts as complete.
int NYCWord::GetLettersRemaining() const {
  int remaining = 0;
  for (int i = 0; i < Object().ChildCount(); ++i) remaining += !GetLetterSpaceForIndex(i).Filled();
  return remaining;
}

NYCLetterSpace& NYCWord::GetLetterSpaceForIndex(int index) const {
  return *Object().Child(index).Get<NYCLetterSpace>();
}

// Reaches only the spaces that exist now; after SetWord it has to be called again.
void NYCWord::SetMaterial(const MaterialPtr& material) {
  for (int i = 0; i < Object().ChildCount(); ++i) GetLetterSpaceForIndex(i).SetMaterial(material);
}

}  // namespace vlmr::DarIrovUved
