// One flat JSON object on the player's disk, held in memory between a read and a commit. Keys that
// the game does not know survive a rewrite.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace vlmr {

class KeyValueFile {
 public:
  // Reads the file. One that cannot be read is set aside as damaged, and counts as empty. Without
  // a path the values live in memory only.
  explicit KeyValueFile(std::string path);

  bool Has(std::string_view key) const { return _values.Find(key) != nullptr; }

  // A value of the wrong type is logged, and counts as missing.
  template <typename T>
  std::optional<T> Get(std::string_view key) const {
    const Json* json = _values.Find(key);
    if (!json) return std::nullopt;
    try {
      return FromJson<T>(*json, UnknownKeys::Ignore);
    } catch (const JsonError& error) {
      ReportWrongType(key, error);
      return std::nullopt;
    }
  }

  void Set(std::string_view key, Json value) { _changed |= _values.Set(key, std::move(value)); }
  void Remove(std::string_view key) { _changed |= _values.Remove(key); }

  bool HasChanges() const { return _changed; }
  // Writes the file if anything changed. After a failure the changes wait for the next commit.
  bool Commit(const WriteFault& fault = {});

 private:
  void ReportWrongType(std::string_view key, const JsonError& error) const;

  std::string _path;
  Json _values{Json::Object()};
  bool _changed = false;
};

}  // namespace vlmr
