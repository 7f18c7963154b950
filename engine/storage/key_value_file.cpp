#include "engine/storage/key_value_file.h"

#include "engine/base/log.h"
#include "engine/text/utf8.h"

namespace vlmr {

KeyValueFile::KeyValueFile(std::string path) : _path(std::move(path)) {
  if (!PathExists(_path)) return;
  Utf8Repair repair;
  try {
    std::string text = ReadFile(_path);
    repair = ReplaceIllFormedUtf8(text);
    Json values = Json::Parse(text);
    if (!values.If<Json::Object>()) values.Refuse("an object");
    _values = std::move(values);
  } catch (const std::runtime_error& error) {
    _damaged = !SetAsideDamaged(_path, error.what());
    return;
  }
  // Such bytes cost only the strings that hold them, and the repair is written back.
  if (repair) {
    TellDamage(repair.Describe());
    _changed = true;
  }
  DropDoubledKeys();
}

// The first is the one that Find gives, and so the one that was played: it is the one kept.
void KeyValueFile::DropDoubledKeys() {
  const Json::Object& members = *_values.If<Json::Object>();
  const Json::Keys keys(members);
  if (!keys.HasRepeats()) return;
  Json::Object kept;
  for (std::size_t index = 0; index < members.size(); ++index) {
    const std::size_t times = keys.TimesWritten(index);
    if (keys.IsRepeat(index)) continue;
    kept.push_back(members[index]);
    if (times == 1) continue;
    // One report for each key, however often it stands.
    const Json::Member& first = members[index];
    const std::string written = times == 2 ? "twice" : fmt::format("{} times", times);
    ReportDamage(first.key, fmt::format("{}: written {}; the first, {}, is kept", first.key,
                                        written, first.value.Describe()));
  }
  _values = Json(std::move(kept));
  _changed = true;
}

void KeyValueFile::Replace(std::string_view key, std::string_view problem, Json value,
                           std::string_view replacement) {
  const std::string said = replacement.empty() ? value.Describe() : std::string(replacement);
  ReportDamage(key, fmt::format("{}; replaced by {}", problem, said));
  Set(key, std::move(value));
}

std::optional<std::string> KeyValueFile::MissingBeside(
    std::string_view key, std::span<const std::string_view> group) const {
  if (Has(key)) return std::nullopt;
  for (const std::string_view other : group) {
    if (other != key && Has(other)) {
      return fmt::format("{}: missing beside {}, which a save always writes with it", key, other);
    }
  }
  return std::nullopt;
}

std::string KeyValueFile::MissingField(std::string_view place) {
  return fmt::format("{}: missing, though a save always writes it", place);
}

bool KeyValueFile::NeedsCopy() const {
  return _damaged && !_damagedCopy && !_path.empty() && PathExists(_path);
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
  TellDamage(problem);
}

void KeyValueFile::TellDamage(std::string_view problem) {
  _damaged = true;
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
  if (!NeedsCopy()) return true;
  _damagedCopy = CopyAside(_path);
  return _damagedCopy.has_value();
}

}  // namespace vlmr
