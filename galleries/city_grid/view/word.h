// A word of the poem as it stands in a level: a row of spaces that wait for their letters.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/text/text.h"

namespace vlmr::DarIrovUved {

// One character on a plate, which keeps it readable on lanes of every colour.
struct LetterFace {
  // As a capital.
  void Show(char32_t character) const;
  // The text takes the material's colour, and the plate stands out against that.
  void SetMaterial(const MaterialPtr& material) const;

  Handle<Renderer> plate;
  Handle<Renderer> trim;  // Takes the material.
  Handle<Text> text;
};

class NYCLetterSpace final : public Component {
 public:
  // The face's trim is the preview, which shows while the space is empty.
  explicit NYCLetterSpace(LetterFace face) : _face(std::move(face)) {}

  char32_t GetLetter() const { return _letter; }
  void SetLetter(char32_t letter);
  bool Filled() const { return _face.text->IsEnabled(); }
  void SetFilled(bool filled);
  void SetMaterial(const MaterialPtr& material) { _face.SetMaterial(material); }

 private:
  LetterFace _face;
  char32_t _letter = U' ';
};

// Its children are its spaces, one unit apart.
class NYCWord final : public Component {
 public:
  explicit NYCWord(Template<NYCLetterSpace> letterSpaceTemplate)
      : _letterSpaceTemplate(std::move(letterSpaceTemplate)) {}

  const std::u32string& Word() const { return _word; }
  // Makes new, empty spaces. A blank leaves a gap.
  void SetWord(std::u32string word);
  // In the world.
  Rect Area() const;
  bool IsComplete() const { return GetLettersRemaining() == 0; }
  int GetLettersRemaining() const;
  NYCLetterSpace& GetLetterSpaceForIndex(int index) const;
  void SetMaterial(const MaterialPtr& material);

 private:
  Template<NYCLetterSpace> _letterSpaceTemplate;
  std::u32string _word;
};

}  // namespace vlmr::DarIrovUved
