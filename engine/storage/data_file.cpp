#include "engine/storage/data_file.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <ranges>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/lenient_reading.h"
#include "engine/text/utf8.h"

namespace vlmr {
namespace {

struct StandIns {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> texts;  // The newest last.
};

StandIns& TheStandIns() {
  static StandIns standIns;
  return standIns;
}

std::optional<std::string> StandInFor(std::string_view name) {
  StandIns& standIns = TheStandIns();
  const std::lock_guard lock(standIns.mutex);
  for (auto at = standIns.texts.rbegin(); at != standIns.texts.rend(); ++at) {
    if (at->first == name) return at->second;
  }
  return std::nullopt;
}

}  // namespace

DataFileStandIn::DataFileStandIn(std::string name, std::string text) : _name(std::move(name)) {
  StandIns& standIns = TheStandIns();
  const std::lock_guard lock(standIns.mutex);
  standIns.texts.emplace_back(_name, std::move(text));
}

DataFileStandIn::~DataFileStandIn() {
  StandIns& standIns = TheStandIns();
  const std::lock_guard lock(standIns.mutex);
  const auto newest = std::ranges::find(standIns.texts | std::views::reverse, _name,
                                        &std::pair<std::string, std::string>::first);
  standIns.texts.erase(std::next(newest).base());
}

bool DataFileExists(std::string_view name) {
  return StandInFor(name).has_value() || PathExists(DataPath(name));
}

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

std::optional<std::string> ReadDataBytes(std::string_view name) {
  if (std::optional<std::string> standIn = StandInFor(name)) return standIn;
  try {
    return ReadFile(DataPath(name));
  } catch (const FileError& error) {
    LogError("{}: {}", name, error.what());
    return std::nullopt;
  }
}

std::optional<std::string> ReadDataText(std::string_view name) {
  std::optional<std::string> text = ReadDataBytes(name);
  if (!text) return text;
  if (const Utf8Repair repair = ReplaceIllFormedUtf8(*text)) {
    LogError("{}: {}", name, repair.Describe());
  }
  return text;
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

bool ReadDataJson(std::string_view name,
                  const std::function<void(const Json&, Reading& reading)>& read) {
  const std::optional<std::string> text = ReadDataText(name);
  if (!text) return false;
  const auto tell = [name](const JsonError& error, std::string_view outcome) {
    LogError("{}: {}; {}", name, error.what(), outcome);
  };
  LenientReading reading(UnknownKeys::Refuse, Unread::LeftOut, tell);
  try {
    read(Json::ParseMending(*text, tell), reading);
    return true;
  } catch (const JsonError& error) {
    reading.Finish();
    LogError("{}: {}", name, error.what());
    return false;
  }
}

}  // namespace vlmr
