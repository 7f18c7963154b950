// Reads the files of data/. Names are relative to that folder, and no Engine is needed.
//
//   const auto settings = LoadData<WallSettings>("settings/wall.json");
//
// What cannot be read is logged as an error with the file's name, the place, what was expected and
// what was found. A bad entry costs only itself (see lenient_reading.h); a file that cannot be
// parsed at all, or whose top value is of the wrong kind, is lost whole.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <set>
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

// Where each item that the reading of a data file kept stood in the file, for a check made once
// the reading is done. A list that lost an item as it was read holds the items after it at lower
// indices than the file does: the check tells the place in the file, not the index in the list.
//
//   // The file's "PostLevelEvents": [5, "Finalle"] was read as ["Finalle"].
//   places.Item("levels[25].PostLevelEvents", 0)  // "levels[25].PostLevelEvents[1]"
//
// A list is named by its place in the file. Places within a part that was not kept are not noted.
// A row that could not be read and became a copy of its neighbour (KeepsItsPlace, record.h) holds
// what the neighbour holds: a check drops from it what it drops from the neighbour, and tells that
// at the neighbour's place alone.
class PlacesAsWritten {
 public:
  // The place in the file of the item at that index of the list as it now stands.
  std::string Item(std::string_view list, std::size_t index) const;
  // Its index in the file.
  std::size_t IndexInFile(std::string_view list, std::size_t index) const;
  // Whether the place is, or lies within, a row that is a copy of its neighbour.
  bool InACopy(std::string_view place) const;

  // Keeps the items of the list for which `keep(item, place)` answers true, and notes the others
  // as left out, so that the places of those kept stay true. The place is the item's in the file,
  // for the check to tell what it leaves out; none in a copy, which tells nothing.
  template <typename T, typename Keep>
  void KeepItems(std::string_view list, std::vector<T>& items, Keep&& keep) {
    const bool copy = InACopy(list);
    std::vector<T> kept;
    std::vector<std::size_t> gone;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (keep(items[i], copy ? std::nullopt : std::optional(Item(list, i)))) {
        kept.push_back(std::move(items[i]));
      } else {
        gone.push_back(IndexInFile(list, i));
      }
    }
    for (const std::size_t index : gone) LeftOut(list, index);
    items = std::move(kept);
  }

  // For the reading: the item at that index of the list in the file is not in the list as read.
  void LeftOut(std::string_view list, std::size_t indexInFile);
  // For the reading: the row at that place became a copy of its neighbour.
  void Copied(std::string_view row);
  // For the reading: the part at that place was not kept, and no place within it is noted.
  void NotKept(std::string_view part);

 private:
  // By list, the indices in the file of the items that it no longer holds, in order.
  std::map<std::string, std::vector<std::size_t>, std::less<>> _leftOut;
  std::set<std::string, std::less<>> _copies;  // The places of the rows.
};

// Reads with `read`, handing it a reading that passes each part on to `reading` and notes in
// `places` where what it keeps stood, from the value that `read` reads: for a reader of its own
// that checks the items of a list once the record is read, at their places as written.
void ReadNotingPlaces(Reading& reading, PlacesAsWritten& places, FunctionRef<void(Reading&)> read);

// A value that keeps the places in its file of what was read, such as a level table
// (MiniGameLevelData): TryLoadData, LoadData and SingletonAsset note them as they read it.
template <typename T>
concept KeepsPlacesAsWritten = requires(T& value) {
  { value.placesAsWritten } -> std::same_as<PlacesAsWritten&>;
};

// Hands the parsed file to the reader, which may throw a JsonError, with a lenient reading that
// reports each entry that it leaves out with the file's name. Answers whether the reader finished;
// entries that were left out do not count against it. With `places`, the reading notes in them
// where the items that it kept stood in the file.
bool ReadDataJson(std::string_view name,
                  const std::function<void(const Json&, Reading& reading)>& read,
                  PlacesAsWritten* places = nullptr);

template <typename T>
std::optional<T> TryLoadData(std::string_view name) {
  std::optional<T> value;
  PlacesAsWritten places;
  ReadDataJson(
      name, [&](const Json& json, Reading& reading) { value = FromJson<T>(json, reading); },
      KeepsPlacesAsWritten<T> ? &places : nullptr);
  if constexpr (KeepsPlacesAsWritten<T>) {
    if (value) value->placesAsWritten = std::move(places);
  }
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

// Keeps the names of a list that IsKnownDataName accepts; `list` is the list's place in the file,
// and each name is told at its own place there (in a copy of a row, not at all: see
// PlacesAsWritten).
template <typename Map>
void KeepKnownDataNames(std::string_view file, PlacesAsWritten& places, std::string_view list,
                        std::vector<std::string>& names, const Map& known,
                        std::string_view expected = {}) {
  places.KeepItems(
      list, names, [&](const std::string& name, const std::optional<std::string>& place) {
        if (place) return IsKnownDataName(file, *place, name, known, expected);
        return std::ranges::any_of(known, [&](const auto& entry) { return entry.first == name; });
      });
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
