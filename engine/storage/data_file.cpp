#include "engine/storage/data_file.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace vlmr {

bool DataFileExists(std::string_view name) { return PathExists(DataPath(name)); }

std::vector<std::string> ListDataFiles(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(DataPath(folder), missing)) {
    if (entry.path().extension() != extension) continue;
    names.push_back((folder / entry.path().filename()).string());
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> ReadDataText(std::string_view name) {
  try {
    return ReadFile(DataPath(name));
  } catch (const FileError& error) {
    LogError("{}: {}", name, error.what());
    return std::nullopt;
  }
}

bool IsKnownDataName(std::string_view file, std::string_view place, std::string_view name,
                     std::span<const std::string> known, std::string_view expected) {
  if (std::ranges::find(known, name) != known.end()) return true;
  std::string names;
  for (const std::string& candidate : known) names.append(names.empty() ? "" : ", ") += candidate;
  const std::string wanted = !expected.empty() ? std::string(expected)
                             : known.empty()   ? std::string("no name, as none is known")
                                               : "one of " + names;
  LogError("{}: {}: expected {}, found {}", file, place, wanted, Json(std::string(name)).Dump());
  return false;
}

bool ReadDataJson(std::string_view name, const std::function<void(const Json&)>& read) {
  const std::optional<std::string> text = ReadDataText(name);
  if (!text) return false;
  try {
    DataReport report{std::string(name)};
    read(Json::ParseMending(*text, [&report](const JsonError& error, const std::string& mend) {
      report.Add(error, mend);
    }));
    return true;
  } catch (const JsonError& error) {
    LogError("{}: {}", name, error.what());
    return false;
  }
}

}  // namespace vlmr
