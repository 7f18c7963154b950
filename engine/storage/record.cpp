/*
 * Reads basic values, vectors, rectangles and colours out of parsed JSON, and writes the compound
 * ones back as lists of numbers. It also holds the helpers that walk a record's list of field
 * names and check an object's keys against it. A value of the wrong kind or range is refused with
 * a JsonError, while unknown and repeated keys are told to the Reading, which decides whether to
 * go on.
 */
#include "engine/storage/record.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/within.h"

namespace vlmr {
namespace {

bool Lists(std::string_view names, std::string_view key) {
  // TakeName shortens this function's own copy of the view, so the caller's list stays whole.
  // Whole names are compared: "Row" does not match "Rows".
  while (!names.empty()) {
    if (detail::TakeName(names) == key) return true;
  }
  return false;
}

template <typename Vector>
void ReadVector(const Json& json, Vector& vector) {
  // The components are read into an array first, so a list that is refused leaves the vector as it
  // was.
  const auto parts = FromJson<std::array<typename Vector::value_type, Vector::length()>>(json);
  for (int i = 0; i < Vector::length(); ++i) vector[i] = parts[i];
}

}  // namespace

// The field should be one of the record's own names: LenientReading::Check looks it up to reset
// that field, and refuses the whole record when it is not found.
void Require(bool condition, std::string_view field, std::string_view expected) {
  if (!condition) throw JsonError(std::string(field), fmt::format("expected {}", expected));
}

std::string_view detail::TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  // From "Level, Rows" this takes "Level" and leaves "Rows". After the last name the search gives
  // npos, which min cuts to the length, so the list ends up empty and the callers' loops stop. The
  // name returned still points into the caller's text.
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

std::int64_t detail::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
  const auto* whole = json.If<std::int64_t>();
  // Refuse has to throw here, as the pointer is dereferenced next. Both bounds are themselves
  // allowed.
  if (!whole) json.Refuse("a whole number");
  if (*whole < min || *whole > max) json.Refuse(fmt::format("a number from {} to {}", min, max));
  return *whole;
}

const Json::Array& detail::ItemsOf(const Json& json, std::optional<std::size_t> count) {
  const auto* items = json.If<Json::Array>();
  // Tested before the plain list check, so that a text where three items are due is refused as "a
  // list of 3", not just "a list".
  if (count && (!items || items->size() != *count))
    json.Refuse(fmt::format("a list of {}", *count));
  if (!items) json.Refuse("a list");
  return *items;
}

const Json::Object& detail::MembersOf(const Json& json) {
  const auto* members = json.If<Json::Object>();
  if (!members) json.Refuse("an object");
  return *members;
}

void detail::CheckKeys(const Json::Object& members, std::string_view names, Reading& reading) {
  const Json::Keys keys(members);
  for (std::size_t index = 0; index < members.size(); ++index) {
    const Json::Member& member = members[index];
    const bool isRepeat = keys.IsRepeat(index);
    // With no names given every key is accepted, and only repeats are reported.
    if (!names.empty() && !Lists(names, member.key)) {
      // One slip, however often it is written: none of them is read.
      if (isRepeat) continue;
      const std::size_t count = keys.TimesWritten(index);
      const std::string written = count == 1   ? ""
                                  : count == 2 ? "written twice, "
                                               : fmt::format("written {} times, ", count);
      reading.UnknownKey(
          JsonError(member.key, fmt::format("unknown key, {}expected one of {}", written, names)));
    } else if (isRepeat) {
      // A listed key written three times is told twice, each time against the first value.
      reading.DoubledKey(member.key, members[keys.FirstOf(index)].value, member.value);
    }
  }
}

void ReadJson(const Json& json, bool& value, Reading&) {
  if (!json.If<bool>()) json.Refuse("true or false");
  value = *json.If<bool>();
}

void ReadJson(const Json& json, double& value, Reading&) {
  // A whole number is held as an integer, so 3 has to be accepted here too; beyond 2^53 it may be
  // rounded.
  if (const auto* whole = json.If<std::int64_t>()) {
    value = static_cast<double>(*whole);
    return;
  }
  if (!json.If<double>()) json.Refuse("a number");
  value = *json.If<double>();
}

void ReadJson(const Json& json, float& value, Reading&) {
  value = static_cast<float>(FromJson<double>(json));
  // Tested after the narrowing: 1e39 is finite as a double but too large for a float.
  if (!std::isfinite(value)) json.Refuse("a smaller number");
}

void ReadJson(const Json& json, std::string& value, Reading&) {
  if (!json.If<std::string>()) json.Refuse("a text");
  value = *json.If<std::string>();
}

void ReadJson(const Json& json, Vec2& value, Reading&) { ReadVector(json, value); }
void ReadJson(const Json& json, Vec2i& value, Reading&) { ReadVector(json, value); }
void ReadJson(const Json& json, Vec3& value, Reading&) { ReadVector(json, value); }
void ReadJson(const Json& json, Vec4& value, Reading&) { ReadVector(json, value); }
void ReadJson(const Json& json, Json& value, Reading&) { value = json; }

void ReadJson(const Json& json, Rect& value, Reading&) {
  const Vec4 parts = FromJson<Vec4>(json);
  // The last two numbers are width and height, not a far corner: [10, 20, 30, 40] spans x from 10
  // to 40.
  value = {parts.x, parts.y, parts.z, parts.w};
}

void ReadJson(const Json& json, Color& value, Reading&) {
  if (json.If<Json::Array>()) {
    // [r, g, b, a], each as the screen shows it: a vertex's colour is clamped to this, as bytes.
    const Vec4 parts = FromJson<Within<Vec4, "0..1">>(json);
    value = {parts.x, parts.y, parts.z, parts.w};
    return;
  }
  const auto* text = json.If<std::string>();
  const std::optional<Color> color = text ? Color::Parse(*text) : std::nullopt;
  if (!color) json.Refuse("a colour such as \"#D7352B\"");
  value = *color;
}

Json ToJson(Vec2 value) { return ToJson(std::array{value.x, value.y}); }
Json ToJson(Vec2i value) { return ToJson(std::array{value.x, value.y}); }
Json ToJson(Vec3 value) { return ToJson(std::array{value.x, value.y, value.z}); }
Json ToJson(Vec4 value) { return ToJson(std::array{value.x, value.y, value.z, value.w}); }
Json ToJson(Rect value) { return ToJson(Vec4(value.x, value.y, value.width, value.height)); }
// Written as four numbers, so a colour that was read from a text comes back as a list.
Json ToJson(Color value) { return ToJson(Vec4(value.r, value.g, value.b, value.a)); }

}  // namespace vlmr
