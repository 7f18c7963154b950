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
  if (_changed) _changed = !_path.empty() && !ReplaceFile(_path, _values.Dump() + '\n', fault);
  return !_changed;
}

void KeyValueFile::ReportWrongType(std::string_view key, const JsonError& error) const {
  LogWarning("{}: {}", _path, error.InMember(key).what());
}

}  // namespace vlmr
