/*
 * Builds each result in a fresh string, so the text or asset passed in stays as it was.
 */
#include "core/helpers/string_extensions.h"

#include <algorithm>

#include "engine/scene/data_asset.h"
#include "engine/text/utf8.h"

namespace vlmr {

std::string StringExtensions::Reverse(std::string_view text) {
  // Decoded first, because reversing the bytes themselves would break every character that takes
  // more than one.
  std::u32string characters = DecodeUtf8(text);
  std::ranges::reverse(characters);
  return EncodeUtf8(characters);
}

std::string StringExtensions::Joined(std::span<const std::string> names) {
  std::string joined;
  for (const std::string& name : names) joined.append(joined.empty() ? "" : ", ") += name;
  return joined;
}

std::string StringExtensions::RemoveRichTextTags(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "a<b>c" gives "ac": from index 1 the search stops at 3, and the loop goes on at 4. A "<"
    // whose line ends before a ">" stays in the text.
    const std::size_t close = text[i] == '<' ? text.find_first_of(">\n", i) : text.npos;
    if (close != text.npos && text[close] == '>') {
      i = close;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

std::string AssetExtensions::GetNameLower(const DataAsset& asset) {
  std::string name = asset.Name();
  for (char& letter : name) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return name;
}

}  // namespace vlmr
