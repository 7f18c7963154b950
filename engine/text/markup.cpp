/*
 * Turns markup into a list of characters that each carry their own style. The parser takes either
 * a tag or one character at a time from the front. Tags push and pop values on one stack for each
 * kind, and Add copies the innermost values into every character it appends. A tag that cannot be
 * understood is not an error: its text stays as it was written.
 */
#include "engine/text/markup.h"

#include "engine/base/read_number.h"
#include "engine/text/utf8.h"

namespace vlmr {
namespace {

// In bytes, with both brackets. A '<' without a '>' within that reach is plain text.
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestNumber = 10000;

// Text that is no number becomes -1 and is refused along with negative ones. "50%" gives a share
// of 0.5, and "24" gives 24 units.
std::optional<TagLength> ParseLength(std::string_view text) {
  const bool percent = text.ends_with('%');
  if (percent) text.remove_suffix(1);
  const float number = ReadNumber<float>(text).value_or(-1);
  if (number < 0 || number > kLargestNumber) return {};
  return percent ? TagLength{.share = number / 100} : TagLength{.units = number};
}

// The values of the open tags of one kind, innermost last.
template <typename T>
class TagStack {
 public:
  // A value that could not be parsed pushes nothing and reports failure, which leaves the tag in
  // the text.
  bool Open(std::optional<T> value) {
    if (value) _values.push_back(*value);
    return value.has_value();
  }
  // Fails when no tag of this kind is open, so a stray closing tag shows as text.
  bool Close() {
    if (_values.empty()) return false;
    _values.pop_back();
    return true;
  }
  template <typename Field>
  void ApplyTo(Field& field) const {
    // With no open tag the field keeps what it had, such as the style's own bold.
    if (!_values.empty()) field = _values.back();
  }

 private:
  std::vector<T> _values;
};

// As each kind has its own stack, tags of different kinds may overlap: in "<b>x<i>y</b>z</i>" the
// z is italic only.
class MarkupParser {
 public:
  explicit MarkupParser(const TextStyle& style) : _style(style) {}

  std::vector<StyledCharacter> Parse(std::string_view markup) {
    while (!markup.empty()) {
      // When no tag is taken the view is unchanged, so just the '<' is added and parsing goes on
      // right after it.
      if (!_style.markup || !TakeTag(markup)) Add(TakeCharacter(markup));
    }
    return std::move(_characters);
  }

 private:
  bool TakeTag(std::string_view& markup) {
    if (markup.front() != '<') return false;
    const std::size_t end = markup.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos) return false;
    const std::string_view tag = markup.substr(1, end - 1);
    // The markup is shortened only after the tag has been accepted, which is what lets a refused
    // one be read again as characters.
    if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
    markup.remove_prefix(end + 1);
    return true;
  }

  bool Open(std::string_view tag) {
    // These two stand for a character and have nothing to close. It takes the style of the tags
    // open around it.
    if (tag == "br" || tag == "lt") {
      Add(tag == "br" ? U'\n' : U'<');
      return true;
    }
    if (tag == "b") return _bold.Open(true);
    if (tag == "i") return _italic.Open(true);
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = tag.substr(equals + 1);
    if (name == "color") return _color.Open(Color::Parse(value));
    TagStack<TagLength>* lengths = LengthsNamed(name);
    // An unknown name gives a null pointer, and so refuses the tag.
    return lengths && lengths->Open(ParseLength(value));
  }

  bool Close(std::string_view name) {
    if (name == "b") return _bold.Close();
    if (name == "i") return _italic.Close();
    if (name == "color") return _color.Close();
    TagStack<TagLength>* lengths = LengthsNamed(name);
    return lengths && lengths->Close();
  }

  TagStack<TagLength>* LengthsNamed(std::string_view name) {
    if (name == "size") return &_size;
    if (name == "line-height") return &_lineHeight;
    return name == "indent" ? &_indent : nullptr;
  }

  void Add(char32_t code) {
    StyledCharacter character{.code = code, .bold = _style.bold, .italic = _style.italic};
    _bold.ApplyTo(character.bold);
    _italic.ApplyTo(character.italic);
    _color.ApplyTo(character.color);
    _size.ApplyTo(character.size);
    _lineHeight.ApplyTo(character.lineHeight);
    _indent.ApplyTo(character.indent);
    _characters.push_back(character);
  }

  // Only a reference, so the style must outlive the parser.
  const TextStyle& _style;
  TagStack<bool> _bold, _italic;
  TagStack<Color> _color;
  TagStack<TagLength> _size, _lineHeight, _indent;
  std::vector<StyledCharacter> _characters;
};

}  // namespace

std::string Literal(std::string_view text) {
  std::string markup;
  // "a<b" becomes "a<lt>b". Going byte by byte is fine in UTF-8, where no byte of a longer
  // character equals '<'.
  for (const char byte : text) markup += byte == '<' ? "<lt>" : std::string(1, byte);
  return markup;
}

std::string StripMarkup(std::string_view markup) {
  std::string text;
  for (const StyledCharacter& character : ParseMarkup(markup)) text += EncodeUtf8(character.code);
  return text;
}

std::vector<StyledCharacter> ParseMarkup(std::string_view markup, const TextStyle& style) {
  return MarkupParser(style).Parse(markup);
}

}  // namespace vlmr
