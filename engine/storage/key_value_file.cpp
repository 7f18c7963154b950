#include "engine/storage/key_value_file.h"

#include "engine/base/log.h"

namespace vlmr {

KeyValueFile::KeyValueFile(std::string path) : _path(std::move(path)) {
  if (!PathExists(_path)) return;
  try {
    Json values = Json::Parse(ReadFile(_path));
    if (!values.If<Json::Object>()) values.Refuse("an object");
    _values = std::move(values);
  } catch (const std::runtime_error& error) {
    SetAsideDamaged(_path, error.what());
  }
}

bool KeyValueFile::Commit(const WriteFault& fault) {
  if (!_changed) return true;
  if (!KeepDamagedCopy()) {
    LogError("Cannot write {}: the file as it was could not be kept aside first", _path);
    return false;
  }
  _changed = !_path.empty() && !ReplaceFile(_path, _values.Dump() + '\n', fault);
  return !_changed;
}

void KeyValueFile::ReportDamage(std::string_view key, std::string_view problem) {
  _damaged = true;
  if (_reported.contains(key)) return LogInfo("{}: {}", _path, problem);  // Once for each read.
  _reported.emplace(key);
  const std::string where = _path.empty() ? "" : _path + ": ";
  if (!KeepDamagedCopy()) {
    LogError("{}{}; it cannot be kept aside, and is not written over", where, problem);
  } else if (_damagedCopy) {
    LogError("{}{}; it is kept as {}", where, problem, *_damagedCopy);
  } else {
    LogError("{}{}", where, problem);  // Not yet on the disk.
  }
}

// The file on the disk is still the one that was read: nothing is written before this succeeds.
bool KeyValueFile::KeepDamagedCopy() {
  if (!_damaged || _damagedCopy || _path.empty() || !PathExists(_path)) return true;
  _damagedCopy = CopyAside(_path);
  return _damagedCopy.has_value();
}

}  // namespace vlmr
