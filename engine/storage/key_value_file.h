// One flat JSON object on the player's disk, held in memory between a read and a commit. Keys that
// the game does not know survive a rewrite.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace vlmr {
namespace detail {

template <typename T>
constexpr bool kIsList = false;
template <typename T>
constexpr bool kIsList<std::vector<T>> = true;
template <typename T>
constexpr bool kIsMap = false;
template <typename T>
constexpr bool kIsMap<std::map<std::string, T>> = true;

}  // namespace detail

class KeyValueFile {
 public:
  // Reads the file. One that cannot be read is set aside as damaged, and counts as empty. Without
  // a path the values live in memory only.
  explicit KeyValueFile(std::string path);

  bool Has(std::string_view key) const { return _values.Find(key) != nullptr; }

  // A value of the wrong type counts as missing. So does an item of a list, or a member of a map,
  // and the others keep their places. Either is damage, as ReportDamage says.
  template <typename T>
  std::optional<T> Get(std::string_view key) {
    const Json* json = _values.Find(key);
    if (!json) return std::nullopt;
    try {
      return Read<T>(*json, key);
    } catch (const JsonError& error) {
      ReportDamage(key, error.InMember(key).what());
      return std::nullopt;
    }
  }

  // For a value that was read and cannot be used as it is: `problem` says where it stands and what
  // was wrong. Before anything replaces the file, the file as it was is copied beside it as a
  // numbered ".damaged", once for each read. The first problem of each key is logged as an error
  // with the names of both files, any later one for information.
  void ReportDamage(std::string_view key, std::string_view problem);

  void Set(std::string_view key, Json value) { _changed |= _values.Set(key, std::move(value)); }
  void Remove(std::string_view key) { _changed |= _values.Remove(key); }

  bool HasChanges() const { return _changed; }
  // Writes the file if anything changed. After a failure the changes wait for the next commit. A
  // damaged file whose copy could not be made is not written over.
  bool Commit(const WriteFault& fault = {});

 private:
  template <typename T>
  T Read(const Json& json, std::string_view key) {
    if constexpr (detail::kIsList<T>) {
      const Json::Array& items = detail::ItemsOf(json);
      T list(items.size());
      for (std::size_t i = 0; i < items.size(); ++i) ReadPart(items[i], list[i], key, i);
      return list;
    } else if constexpr (detail::kIsMap<T>) {
      T map;
      for (const Json::Member& member : detail::MembersOf(json)) {
        ReadPart(member.value, map[member.key], key, member.key);
      }
      return map;
    } else {
      return FromJson<T>(json, UnknownKeys::Ignore);
    }
  }

  // A part that cannot be read keeps its default.
  template <typename T, typename Place>
  void ReadPart(const Json& json, T& value, std::string_view key, const Place& place) {
    try {
      value = FromJson<T>(json, UnknownKeys::Ignore);
    } catch (const JsonError& error) {
      if constexpr (std::is_integral_v<Place>) {
        ReportDamage(key, error.InItem(place).InMember(key).what());
      } else {
        ReportDamage(key, error.InMember(place).InMember(key).what());
      }
    }
  }

  bool KeepDamagedCopy();

  std::string _path;
  Json _values{Json::Object()};
  bool _changed = false;
  bool _damaged = false;
  std::optional<std::string> _damagedCopy;
  std::set<std::string, std::less<>> _reported;
};

}  // namespace vlmr
