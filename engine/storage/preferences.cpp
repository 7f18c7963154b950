/*
 * Keeps the player's settings in one KeyValueFile and gathers the writes. Setters, replacements
 * and reads that repaired something raise a flag, and the handler at the end of the frame commits
 * once if it finds the flag raised.
 */
#include "engine/storage/preferences.h"

#include "engine/scene/engine.h"
#include "engine/storage/key_value_file.h"

namespace vlmr {

Preferences::Preferences() {
  const std::string& folder = Engine::Current().Config().folders.config;
  // An empty folder must give an empty path; joined anyway, it would name a file at the root of
  // the disk.
  _file = std::make_unique<KeyValueFile>(folder.empty() ? "" : folder + "/preferences.json");
  _commitDue = _file->HasChanges();  // What reading it repaired.
  Engine::Current().On(FramePhase::End).Connect(*this, [this] {
    if (_commitDue) Commit();
  });
}

// Commits whatever the flag says, so changes kept back by an earlier failed write get one more
// try.
Preferences::~Preferences() { Commit(); }

bool Preferences::HasKey(std::string_view key) const { return _file->Has(key); }

// A value that cannot be used is reported, and the fallback written back in its place.
int Preferences::GetInt(std::string_view key, int fallback) const {
  const int value = _file->Get<int>(key, fallback);
  // Even a const read can change the file, when Get repairs the value; the |= keeps a commit that
  // is already due.
  _commitDue |= _file->HasChanges();
  return value;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  std::string value = _file->Get<std::string>(key, std::string(fallback));
  _commitDue |= _file->HasChanges();
  return value;
}

void Preferences::SetInt(std::string_view key, int value) {
  _file->Set(key, ToJson(value));
  _commitDue = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  _file->Set(key, ToJson(value));
  _commitDue = true;
}

void Preferences::Replace(std::string_view key, std::string_view problem, int value,
                          std::string_view replacement) {
  _file->Replace(key, problem, ToJson(value), replacement);
  _commitDue = true;
}

void Preferences::Commit() {
  _commitDue = false;
  _file->Commit();
}

}  // namespace vlmr
