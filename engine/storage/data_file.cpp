#include "engine/storage/data_file.h"

#include <fmt/core.h>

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

// "levels[2].PostLevelEvents", the place of a member.
std::string MemberPlace(std::string_view place, std::string_view key) {
  return place.empty() ? std::string(key) : fmt::format("{}.{}", place, key);
}

// Whether the place lies within the part, or is the part.
bool Within(std::string_view place, std::string_view part) {
  // The character after the prefix decides: "levels[2]" lies within "levels", but "levelsOld" does
  // not.
  return place.starts_with(part) &&
         (place.size() == part.size() || place[part.size()] == '.' || place[part.size()] == '[');
}

// Hands each part on to the reading of the file, and notes where what it keeps stood in the file.
class NotingReading final : public Reading {
 public:
  // Both are held by reference and must outlive this object.
  NotingReading(Reading& reading, PlacesAsWritten& places) : _reading(reading), _places(places) {}

  UnknownKeys Unknown() const override { return _reading.Unknown(); }
  Unread UnreadItem(bool keepsItsPlace) const override {
    return _reading.UnreadItem(keepsItsPlace);
  }
  bool Part(std::string_view key, FunctionRef<void()> read, Unread unread) override {
    return ReadAt(MemberPlace(_place, key), [&] { return _reading.Part(key, read, unread); });
  }
  bool Part(std::size_t index, FunctionRef<void()> read, Unread unread) override {
    const bool whole = ReadAt(fmt::format("{}[{}]", _place, index),
                              [&] { return _reading.Part(index, read, unread); });
    // By now _place is the list's again. An item that keeps its place shifts nothing, so only one
    // that is left out is noted.
    if (!whole && unread == Unread::LeftOut) _places.LeftOut(_place, index);
    return whole;
  }
  bool CopyNeighbours(std::span<const std::size_t> unread, std::size_t rows,
                      FunctionRef<void(std::size_t to, std::size_t from)> copy) override {
    return _reading.CopyNeighbours(unread, rows, [&](std::size_t to, std::size_t from) {
      copy(to, from);
      _places.Copied(fmt::format("{}[{}]", _place, to));
    });
  }
  void Check(const Json& json, std::string_view names, FunctionRef<void()> validate,
             FunctionRef<void(std::size_t field)> reset) override {
    _reading.Check(json, names, validate, [&](std::size_t field) {
      std::string_view rest = names;
      // The field's number counts along the list of names: for field 2, two names are taken off
      // and the next is the one wanted.
      for (std::size_t i = 0; i < field; ++i) detail::TakeName(rest);
      // The field falls back to another value, so what was noted inside the refused one no longer
      // describes anything that is held.
      _places.NotKept(MemberPlace(_place, detail::TakeName(rest)));
      reset(field);
    });
  }
  void UnknownKey(const JsonError& problem) override { _reading.UnknownKey(problem); }
  void DoubledKey(std::string_view key, const Json& first, const Json& again) override {
    _reading.DoubledKey(key, first, again);
  }
  void LeaveOut(const JsonError& error, std::string_view key) override {
    _reading.LeaveOut(error, key);
  }
  void LeaveOut(const JsonError& error, std::size_t index) override {
    _reading.LeaveOut(error, index);
    // The same index may also be noted by Part; LeftOut ignores the second time.
    _places.LeftOut(_place, index);
  }

 private:
  // Reads the part at that place; what was noted within a part that was not kept is forgotten.
  bool ReadAt(std::string place, FunctionRef<bool()> read) {
    // After this swap the argument holds the enclosing place, and the second swap restores both.
    // So the argument names the part again when NotKept is given it.
    std::swap(_place, place);
    const bool whole = read();
    std::swap(_place, place);
    if (!whole) _places.NotKept(place);
    return whole;
  }

  Reading& _reading;
  PlacesAsWritten& _places;
  std::string _place;  // Of the part being read: "levels[2].PostLevelEvents".
};

}  // namespace

std::string PlacesAsWritten::Item(std::string_view list, std::size_t index) const {
  return fmt::format("{}[{}]", list, IndexInFile(list, index));
}

bool PlacesAsWritten::InACopy(std::string_view place) const {
  // Each row is tried in turn, because the place may lie at any depth inside one and so need not
  // be a key of the set.
  return std::ranges::any_of(_copies,
                             [place](const std::string& row) { return Within(place, row); });
}

std::size_t PlacesAsWritten::IndexInFile(std::string_view list, std::size_t index) const {
  const auto found = _leftOut.find(list);
  if (found == _leftOut.end()) return index;
  // Each lost item at or before the running index pushes it on by one, which needs the indices in
  // ascending order. With 1 and 3 gone, index 1 becomes 2 and stops there, as 3 is greater; index
  // 2 becomes 3 and then 4.
  for (const std::size_t gone : found->second) {
    if (gone > index) break;
    ++index;
  }
  return index;
}

void PlacesAsWritten::LeftOut(std::string_view list, std::size_t indexInFile) {
  std::vector<std::size_t>& gone = _leftOut[std::string(list)];
  const auto at = std::ranges::lower_bound(gone, indexInFile);
  // Kept sorted and without duplicates: IndexInFile would count a repeated index twice and tell a
  // place too far on.
  if (at == gone.end() || *at != indexInFile) gone.insert(at, indexInFile);
}

void PlacesAsWritten::Copied(std::string_view row) { _copies.emplace(row); }

void PlacesAsWritten::NotKept(std::string_view part) {
  // Places that share the prefix stand together in the sorted map, so the walk starts at the first
  // and ends with the last of them.
  for (auto at = _leftOut.lower_bound(part); at != _leftOut.end() && at->first.starts_with(part);) {
    // A neighbour by spelling alone is stepped over, not taken as the end: "levelsOld" sorts
    // between "levels.x" and "levels[2]". Erasing gives the next iterator, so the walk stays
    // valid.
    at = Within(at->first, part) ? _leftOut.erase(at) : std::next(at);
  }
  for (auto at = _copies.lower_bound(part); at != _copies.end() && at->starts_with(part);) {
    at = Within(*at, part) ? _copies.erase(at) : std::next(at);
  }
}

void ReadNotingPlaces(Reading& reading, PlacesAsWritten& places, FunctionRef<void(Reading&)> read) {
  NotingReading noting(reading, places);
  // The wrapper lives only for this call, so the reader must not keep a reference to it.
  read(noting);
}

DataFileStandIn::DataFileStandIn(std::string name, std::string text) : _name(std::move(name)) {
  StandIns& standIns = TheStandIns();
  const std::lock_guard lock(standIns.mutex);
  // The name is copied, since the destructor needs it to find the entry again.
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
    // The folder is put back in front, so each name can be handed straight to the reading
    // functions.
    names.push_back((folder / entry.path().filename()).string());
  }
  // Directory order is unspecified; sorting makes the result the same on each machine.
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
  // The text is mended in place and still returned; the error is only a report. ReadDataBytes
  // alone gives the bytes unchanged.
  if (const Utf8Repair repair = ReplaceIllFormedUtf8(*text)) {
    LogError("{}: {}", name, repair.Describe());
  }
  return text;
}

bool IsKnownDataName(std::string_view file, std::string_view place, std::string_view name,
                     std::span<const std::string> known, std::string_view expected) {
  if (std::ranges::find(known, name) != known.end()) return true;
  std::string names;
  // The separator is chosen while the string is still empty or not, so none leads: two names give
  // "a, b".
  for (const std::string& candidate : known) names.append(names.empty() ? "" : ", ") += candidate;
  const std::string wanted = !expected.empty() ? std::string(expected)
                             : known.empty()   ? std::string("no name, as none is known")
                                               : "one of " + names;
  // Dumping the name as JSON quotes and escapes it, so blanks and control characters show in the
  // log.
  LogError("{}: {}: expected {}, found {}", file, place, wanted, Json(std::string(name)).Dump());
  return false;
}

bool ReadDataJson(std::string_view name,
                  const std::function<void(const Json&, Reading& reading)>& read,
                  PlacesAsWritten* places) {
  const std::optional<std::string> text = ReadDataText(name);
  // Silent here, because ReadDataBytes has already logged the failure.
  if (!text) return false;
  // Shared by the parser's mending and the lenient reading, so both report under the file's name.
  const auto tell = [name](const JsonError& error, std::string_view outcome) {
    LogError("{}: {}; {}", name, error.what(), outcome);
  };
  LenientReading reading(UnknownKeys::Refuse, Unread::LeftOut, tell);
  try {
    const Json json = Json::ParseMending(*text, tell);
    if (places) {
      ReadNotingPlaces(reading, *places, [&](Reading& noting) { read(json, noting); });
    } else {
      read(json, reading);
    }
    return true;
  } catch (const JsonError& error) {
    // A field whose default the record's check refuses, after its own value was refused.
    const bool told = !error.Place().empty() && reading.Lose(error, "the file is not read");
    reading.Finish();
    // An error with no place, or one that Lose did not take, is logged here, so the failure is
    // still reported.
    if (!told) LogError("{}: {}", name, error.what());
    return false;
  }
}

}  // namespace vlmr
