// The player's settings, in preferences.json. They outlast a reset of the progress.
//
//   Service<Preferences>().SetInt("HandCursorEnabled", 1);
//
// Changes reach the file together at the end of the frame, and when the run ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/handle.h"

namespace vlmr {

class KeyValueFile;

class Preferences : public Trackable {
 public:
  Preferences();
  ~Preferences() override;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  // For a value that was read and cannot be used as it is: reports the damage with what replaces
  // it, and writes that back (KeyValueFile::Replace).
  void Replace(std::string_view key, std::string_view problem, int value,
               std::string_view replacement = {});

  // Writes the changes now.
  void Commit();

 private:
  std::unique_ptr<KeyValueFile> _file;
  mutable bool _commitDue =
      false;  // A failed write is tried again at the next change, not every frame.
};

}  // namespace vlmr
