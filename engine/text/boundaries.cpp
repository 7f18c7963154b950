#include "engine/text/boundaries.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <string>

namespace vlmr {
namespace {

bool IsWordCharacter(char32_t character) {
  return u_isalnum(character) || (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

bool JoinsWords(char32_t character) {
  return std::u32string_view(U"'’-").find(character) != std::u32string_view::npos;
}

// French sets a blank before some marks and inside its quotes; they belong to their word even when
// the writer used a plain one.
bool ClingsAcrossBlank(std::u32string_view text, std::size_t index) {
  return text[index] == U'»' || (index >= 2 && text.substr(index - 2, 2) == U"« ");
}

UBreakIterator* OpenLineIterator() {
  UErrorCode status = U_ZERO_ERROR;
  return ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
}

}  // namespace

bool IsBlank(char32_t character) { return u_isUWhiteSpace(character) || u_iscntrl(character); }

std::vector<TextWord> FindWords(std::u32string_view text) {
  std::vector<TextWord> words;
  for (int i = 0; i < std::ssize(text); ++i) {
    if (!IsWordCharacter(text[i])) continue;
    const int gap = words.empty() ? -1 : i - words.back().lastCharacter - 1;
    if (gap == 0 || (gap == 1 && JoinsWords(text[i - 1]))) {
      words.back().lastCharacter = i;
    } else {
      words.push_back({i, i});
    }
  }
  return words;
}

LineBreakRules::LineBreakRules() : _iterator(OpenLineIterator(), ubrk_close) {}

std::vector<bool> LineBreakRules::FindOpportunities(std::u32string_view text) {
  std::vector<bool> opportunities(text.size());
  if (!_iterator) return opportunities;
  // One unit for each character, so that the indices agree: a letter stands in for the rare ones.
  std::u16string units;
  for (const char32_t character : text) units += character > 0xFFFF ? u'a' : char16_t(character);
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(_iterator.get(), units.data(), static_cast<int>(units.size()), &status);
  for (int i = ubrk_next(_iterator.get()); i != UBRK_DONE && i < std::ssize(text);
       i = ubrk_next(_iterator.get())) {
    opportunities[i] = !ClingsAcrossBlank(text, i);
  }
  return opportunities;
}

}  // namespace vlmr
