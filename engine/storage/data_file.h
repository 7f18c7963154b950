// Reads the files of data/. Names are relative to that folder, and no Engine is needed.
//
//   const auto settings = LoadData<WallSettings>("settings/wall.json");
//
// A bad file is logged as an error with its name, the place and what was expected.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace vlmr {

bool DataFileExists(std::string_view name);
// The names of the files with that extension (".json") directly in a folder, sorted.
std::vector<std::string> ListDataFiles(std::string_view folder, std::string_view extension);
std::optional<std::string> ReadDataText(std::string_view name);

// Hands the parsed file to the reader, which may throw a JsonError. Answers whether all went well.
bool ReadDataJson(std::string_view name, const std::function<void(const Json&)>& read);

template <typename T>
std::optional<T> TryLoadData(std::string_view name) {
  std::optional<T> value;
  ReadDataJson(name, [&](const Json& json) { value = FromJson<T>(json); });
  return value;
}

// A missing or bad file gives a default T.
template <typename T>
T LoadData(std::string_view name) {
  std::optional<T> value = TryLoadData<T>(name);
  return value ? std::move(*value) : T{};
}

}  // namespace vlmr
