// How a text looks before its tags have their say.
#pragma once

#include <optional>
#include <string_view>

namespace vlmr {

enum class Font {
  Title,      // League Spartan, always bold: titles and numbers.
  Label,      // Inter.
  Story,      // Courier Prime.
  Signature,  // Kaushan Script.
  Veiled,     // Set like Label, but each word is a bar: text that may not be read yet.
};

// The font of that name, spelt as above.
std::optional<Font> FontNamed(std::string_view name);
// Whether the character can be shown in that font, or in Label, on which all fonts fall back.
// Needs an Engine.
bool FontHasCharacter(Font font, char32_t character);

// Where the lines stand in the box.
enum class TextAlign {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

struct TextStyle {
  Font font = Font::Label;
  // The em, in the object's own units: reference pixels in UI, world units elsewhere. Capitals are
  // about 0.7 of it, and stand in the middle of their line in every font.
  float size = 24;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  bool italic = false;
  bool wrap = true;
  // Auto-size: when above 0, the text shrinks from `size` down to this until it fits its box.
  float minSize = 0;
  float lineSpacing = 1.3f;  // In ems.
  float letterSpacing = 0;   // In ems.
  bool markup = true;        // Off, tags show as they are written.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace vlmr
