// Where words end and where lines may.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

struct UBreakIterator;

namespace vlmr {

// Blanks, line breaks and control characters: whatever leaves no ink.
bool IsBlank(char32_t character);
std::vector<TextWord> FindWords(std::u32string_view text);

// A service, because the rules take a while to load.
class LineBreakRules {
 public:
  LineBreakRules();

  // For each character, whether a line may start with it.
  std::vector<bool> FindOpportunities(std::u32string_view text);

 private:
  std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> _iterator;
};

}  // namespace vlmr
