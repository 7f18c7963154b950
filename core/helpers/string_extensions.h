// Small jobs on UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace vlmr {

class DataAsset;

namespace StringExtensions {

// Code point by code point.
std::string Reverse(std::string_view text);
// Removes everything from a "<" to the next ">" on the same line.
std::string RemoveRichTextTags(std::string_view text);

}  // namespace StringExtensions

namespace AssetExtensions {

// Asset names are ASCII.
std::string GetNameLower(const DataAsset& asset);

}  // namespace AssetExtensions
}  // namespace vlmr
