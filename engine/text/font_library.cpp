/*
 * Maps a font and its bold and italic flags to a file, and keeps one open face for each file used.
 * ChooseFor adds a fallback to Label for single characters, and FontHasCharacter asks through it,
 * so it is false only when neither font has the character.
 */
#include "engine/text/font_library.h"

#include <unicode/uchar.h>

#include "engine/base/folders.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

// An empty name means that the family has no such file.
struct Family {
  std::string_view name, regular, bold, italic;
};

// In the order of Font. The build stages these files: see cmake/data.cmake.
constexpr Family kFamilies[] = {
    {"Title", "LeagueSpartan-Bold.otf"},
    {"Label", "Inter-Regular.otf", "Inter-Bold.otf", "Inter-Italic.otf"},
    {"Story", "Courier Prime.otf", "Courier Prime Bold.otf", "Courier Prime Italic.otf"},
    {"Signature", "KaushanScript-Regular.otf"},
    {"Veiled", "Inter-Regular.otf", "Inter-Bold.otf", "Inter-Italic.otf"},
};

// The shaper makes up the blanks that a font lacks.
bool Shows(const FontFace& face, char32_t character) {
  return u_isUWhiteSpace(character) || face.Has(character);
}

}  // namespace

std::optional<Font> FontNamed(std::string_view name) {
  for (const Family& family : kFamilies) {
    // The position in the table is the value of the enum, so the two orders must agree.
    if (family.name == name) return static_cast<Font>(&family - kFamilies);
  }
  return {};
}

bool FontHasCharacter(Font font, char32_t character) {
  return Shows(*Service<FontLibrary>().ChooseFor(character, font, false, false).face, character);
}

FontChoice FontLibrary::Choose(Font font, bool bold, bool italic) {
  const Family& family = kFamilies[static_cast<int>(font)];
  std::string_view file = family.regular;
  // Bold is tested last and so wins over italic. Label with both gets Inter-Bold.otf, which is not
  // the italic file, and is therefore reported as slanted.
  if (italic && !family.italic.empty()) file = family.italic;
  if (bold && !family.bold.empty()) file = family.bold;
  // Families that name the same file, such as Label and Veiled, share a face. The map never moves
  // its entries, so pointers handed out earlier stay valid as others are added.
  auto found = _faces.find(file);
  if (found == _faces.end()) {
    found = _faces.try_emplace(file, DataPath("fonts/" + std::string(file))).first;
  }
  return {&found->second, italic && file != family.italic};
}

FontChoice FontLibrary::ChooseFor(char32_t character, Font font, bool bold, bool italic) {
  const FontChoice choice = Choose(font, bold, italic);
  return Shows(*choice.face, character) ? choice : Choose(Font::Label, bold, italic);
}

}  // namespace vlmr
