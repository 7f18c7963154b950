// One flat JSON object on the player's disk, held in memory between a read and a commit. Keys that
// the game does not know survive a rewrite.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/lenient_reading.h"
#include "engine/storage/missing_fields.h"

namespace vlmr {

// What a key of a save holds: nothing, a value, or a value that cannot be used at all.
template <typename T>
struct Stored {
  std::optional<T> value;
  std::optional<std::string> problem;  // "Level: expected a whole number, found \"3\""
  // Fields that records within the value lack, and that keep their defaults in it, though the
  // game always writes them: "Paintings[3].GalleryContainerIndex". Damage, for the caller to mend
  // and report (Replace).
  std::vector<std::string> missingFields;

  bool IsMissing() const { return !value && !problem; }
};

class KeyValueFile {
 public:
  // Reads the file. One that cannot be read is set aside as damaged, and counts as empty; one that
  // cannot be set aside either is damaged and not kept aside (NeedsCopy). A key written twice is
  // damage: the first is the one that is read and kept. So are bytes that are not UTF-8: each
  // ill-formed sequence reads as U+FFFD in its string, and all are reported as one. Without a path
  // the values live in memory only.
  explicit KeyValueFile(std::string path);

  bool Has(std::string_view key) const { return _values.Find(key) != nullptr; }

  // A value that cannot be used at all comes back as its problem, for the caller to repair and
  // report (ReportDamage). A part of it that cannot be read is repaired here: a field keeps its
  // default, and an item of a list or a member of a map takes its default in its place. Each such
  // part is reported as damage, and the repaired value is written back.
  template <typename T>
  Stored<T> Read(std::string_view key) {
    const Json* json = _values.Find(key);
    if (!json) return {};
    std::vector<std::string> damage;
    LenientReading reading(
        UnknownKeys::Ignore, Unread::TakesItsDefault,
        [&](const JsonError& error, std::string_view outcome) {
          damage.push_back(fmt::format("{}; {}", error.InMember(key).what(), outcome));
        });
    T value{};
    try {
      ReadJson(*json, value, reading);
    } catch (const JsonError& error) {
      return {std::nullopt, error.InMember(key).what()};
    }
    reading.Finish();
    for (const std::string& problem : damage) ReportDamage(key, problem);
    if (!damage.empty()) Set(key, ToJson(value));
    std::vector<std::string> missing = MissingFields<T>(*json);
    for (std::string& place : missing) place.insert(0, key);
    return {std::move(value), std::nullopt, std::move(missing)};
  }

  // A value that cannot be used is replaced by the fallback, and a field missing from a record
  // within it keeps its default: either is reported as damage, and what replaced it written back.
  template <typename T>
  T Get(std::string_view key, T fallback) {
    Stored<T> stored = Read<T>(key);
    if (stored.problem) Replace(key, *stored.problem, ToJson(fallback));
    if (!stored.value) return fallback;
    for (const std::string& place : stored.missingFields) {
      Replace(key, MissingField(place), ToJson(*stored.value), "its default");
    }
    return std::move(*stored.value);
  }

  // For a value that was read and cannot be used as it is: reports `problem`, where it stands and
  // what was wrong, with what replaces it, "...; replaced by 5", and sets `value` in its place, to
  // be written back. `replacement` says in words what replaced it, where the value itself does not.
  void Replace(std::string_view key, std::string_view problem, Json value,
               std::string_view replacement = {});
  // The problem of a key that the file lacks while it holds another of `group`, the keys that are
  // always written together; none if the key is there, or none of the group.
  std::optional<std::string> MissingBeside(std::string_view key,
                                           std::span<const std::string_view> group) const;
  // The problem of a field that a record lacks, at its place (Stored::missingFields).
  static std::string MissingField(std::string_view place);

  // For a value that was read and cannot be used as it is: `problem` says where it stands, what
  // was wrong and what replaces it. Before anything replaces the file, the file as it was is
  // copied beside it as a numbered ".damaged", once for each read. The first problem of each key
  // is logged as an error with the names of both files, any later one for information.
  void ReportDamage(std::string_view key, std::string_view problem);
  // For a file whose damage was found earlier in the run, by another reading of it.
  void MarkDamaged() { _damaged = true; }
  // Damaged, and not yet kept aside: it must not be written over.
  bool NeedsCopy() const;

  void Set(std::string_view key, Json value) { _changed |= _values.Set(key, std::move(value)); }
  void Remove(std::string_view key) { _changed |= _values.Remove(key); }

  bool HasChanges() const { return _changed; }
  // Writes the file if anything changed. After a failure the changes wait for the next commit. A
  // damaged file whose copy could not be made is not written over.
  bool Commit(const WriteFault& fault = {});

 private:
  void DropDoubledKeys();
  // Logs damage of the file as ReportDamage does, whatever has been reported before.
  void TellDamage(std::string_view problem);
  bool KeepDamagedCopy();

  std::string _path;
  Json _values{Json::Object()};
  bool _changed = false;
  bool _damaged = false;
  std::optional<std::string> _damagedCopy;
  std::set<std::string, std::less<>> _reported;
};

}  // namespace vlmr
