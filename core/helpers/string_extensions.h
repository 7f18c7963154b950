// Small jobs on UTF-8 text.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vlmr {

class DataAsset;

namespace StringExtensions {

// Code point by code point.
std::string Reverse(std::string_view text);
// Removes everything from a "<" to the next ">" on the same line.
std::string RemoveRichTextTags(std::string_view text);
// "a, b, c": the names of a report.
std::string Joined(std::span<const std::string> names);

}  // namespace StringExtensions

namespace AssetExtensions {

// Asset names are ASCII.
std::string GetNameLower(const DataAsset& asset);

}  // namespace AssetExtensions
}  // namespace vlmr
