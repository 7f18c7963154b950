// Reads the files of data/. Names are relative to that folder, and no Engine is needed.
//
//   const auto settings = LoadData<WallSettings>("settings/wall.json");
//
// What cannot be read is logged as an error with the file's name, the place, what was expected and
// what was found. A bad entry costs only itself (see lenient_reading.h); a file that cannot be
// parsed at all, or whose top value is of the wrong kind, is lost whole.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace vlmr {

bool DataFileExists(std::string_view name);
// The names of the files with that extension (".json") directly in a folder, sorted.
std::vector<std::string> ListDataFiles(std::string_view folder, std::string_view extension);
// A text file. Each ill-formed UTF-8 sequence in it reads as U+FFFD, and they are reported as one
// error with the file's name: no parser sees a byte that is not UTF-8.
std::optional<std::string> ReadDataText(std::string_view name);
// A file as it is, such as a picture.
std::optional<std::string> ReadDataBytes(std::string_view name);

// Hands the parsed file to the reader, which may throw a JsonError, with a lenient reading that
// reports each entry that it leaves out with the file's name. Answers whether the reader finished;
// entries that were left out do not count against it.
bool ReadDataJson(std::string_view name,
                  const std::function<void(const Json&, Reading& reading)>& read);

template <typename T>
std::optional<T> TryLoadData(std::string_view name) {
  std::optional<T> value;
  ReadDataJson(name,
               [&](const Json& json, Reading& reading) { value = FromJson<T>(json, reading); });
  return value;
}

// For a name that a data file gives and that another file or the scene answers, checked when both
// have been read. An unknown name is logged as an error with the file, its place in it and what was
// expected (the known names, or `expected` when given), and answers false.
//
//   IsKnownDataName("levels/city_grid.json", "levels[3].PostLevelEvents[0]", name, commands)
bool IsKnownDataName(std::string_view file, std::string_view place, std::string_view name,
                     std::span<const std::string> known, std::string_view expected = {});

template <typename Map>
  requires requires(const Map& map) { map.begin()->first; }
bool IsKnownDataName(std::string_view file, std::string_view place, std::string_view name,
                     const Map& known, std::string_view expected = {}) {
  std::vector<std::string> names;
  for (const auto& [key, value] : known) names.push_back(key);
  return IsKnownDataName(file, place, name, names, expected);
}

// Keeps the names of a list that IsKnownDataName accepts; `place` is that of the list.
template <typename Map>
void KeepKnownDataNames(std::string_view file, std::string_view place,
                        std::vector<std::string>& names, const Map& known,
                        std::string_view expected = {}) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string itemPlace = std::string(place) + '[' + std::to_string(i) + ']';
    if (IsKnownDataName(file, itemPlace, names[i], known, expected)) kept.push_back(names[i]);
  }
  names = std::move(kept);
}

// For tests: while it lives, the data file of that name reads as the text given, which may be
// broken. Stand-ins nest; the newest for a name wins.
class DataFileStandIn {
 public:
  DataFileStandIn(std::string name, std::string text);
  DataFileStandIn(const DataFileStandIn&) = delete;
  DataFileStandIn& operator=(const DataFileStandIn&) = delete;
  ~DataFileStandIn();

 private:
  std::string _name;
};

// A missing or bad file gives a default T.
template <typename T>
T LoadData(std::string_view name) {
  std::optional<T> value = TryLoadData<T>(name);
  return value ? std::move(*value) : T{};
}

}  // namespace vlmr
