#include "engine/storage/record.h"

#include <fmt/core.h>

#include "engine/base/log.h"

namespace vlmr {
namespace {

bool Lists(std::string_view names, std::string_view key) {
  while (!names.empty()) {
    if (detail::TakeName(names) == key) return true;
  }
  return false;
}

template <typename Vector>
void ReadVector(const Json& json, Vector& vector) {
  const auto parts = FromJson<std::array<typename Vector::value_type, Vector::length()>>(json);
  for (int i = 0; i < Vector::length(); ++i) vector[i] = parts[i];
}

thread_local DataReport* currentReport = nullptr;

}  // namespace

DataReport::DataReport(std::string file) : _file(std::move(file)), _outer(currentReport) {
  currentReport = this;
}

DataReport::~DataReport() { currentReport = _outer; }

DataReport* DataReport::Current() { return currentReport; }

void DataReport::Add(const JsonError& error, std::string_view outcome) {
  ++_count;
  const JsonError placed = _place.empty() ? error : error.InMember(_place);
  LogError("{}: {}; {}", _file, placed.what(), outcome);
}

DataReport::Step::Step(DataReport* report, std::string_view key) : _report(report) {
  if (!_report) return;
  _length = _report->_place.size();
  if (!_report->_place.empty()) _report->_place += '.';
  _report->_place += key;
}

DataReport::Step::Step(DataReport* report, std::size_t index) : _report(report) {
  if (!_report) return;
  _length = _report->_place.size();
  _report->_place += fmt::format("[{}]", index);
}

DataReport::Step::~Step() {
  if (_report) _report->_place.resize(_length);
}

void LeaveOut(const JsonError& error, std::string_view key) {
  DataReport* report = DataReport::Current();
  if (!report) throw error.InMember(key);
  const DataReport::Step place(report, key);
  report->Add(error, "left out");
}

void LeaveOut(const JsonError& error, std::size_t index) {
  DataReport* report = DataReport::Current();
  if (!report) throw error.InItem(index);
  const DataReport::Step place(report, index);
  report->Add(error, "left out");
}

void Require(bool condition, std::string_view field, std::string_view expected) {
  if (!condition) throw JsonError(std::string(field), fmt::format("expected {}", expected));
}

std::string_view detail::TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

std::int64_t detail::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
  const auto* whole = json.If<std::int64_t>();
  if (!whole) json.Refuse("a whole number");
  if (*whole < min || *whole > max) json.Refuse(fmt::format("a number from {} to {}", min, max));
  return *whole;
}

const Json::Array& detail::ItemsOf(const Json& json, std::optional<std::size_t> count) {
  const auto* items = json.If<Json::Array>();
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

void detail::ReportUnknownKeys(DataReport& report, const Json::Object& members,
                               std::string_view names) {
  for (const Json::Member& member : members) {
    if (Lists(names, member.key)) continue;
    const DataReport::Step step(&report, member.key);
    report.Add(JsonError("", fmt::format("unknown key, expected one of {}", names)), "left out");
  }
}

std::optional<std::size_t> detail::FieldAt(std::string_view names, std::string_view place) {
  const std::string_view field = place.substr(0, place.find_first_of(".["));
  for (std::size_t index = 0; !names.empty(); ++index) {
    if (TakeName(names) == field) return index;
  }
  return std::nullopt;
}

JsonError detail::WithWhatWasFound(const JsonError& error, const Json& record) {
  if (error.Problem().find(", found ") != std::string::npos) return error;
  const std::string_view field =
      std::string_view(error.Place()).substr(0, error.Place().find_first_of(".["));
  const Json* value = record.Find(field);
  return {error.Place(), fmt::format("{}, found {}", error.Problem(),
                                     value ? value->Describe() : std::string("nothing"))};
}

void detail::RefuseUnknownKeys(const Json::Object& members, std::string_view names) {
  for (const Json::Member& member : members) {
    if (Lists(names, member.key)) continue;
    throw JsonError(member.key, fmt::format("unknown key, expected one of {}", names));
  }
}

void ReadJson(const Json& json, bool& value, UnknownKeys) {
  if (!json.If<bool>()) json.Refuse("true or false");
  value = *json.If<bool>();
}

void ReadJson(const Json& json, double& value, UnknownKeys) {
  if (const auto* whole = json.If<std::int64_t>()) {
    value = static_cast<double>(*whole);
    return;
  }
  if (!json.If<double>()) json.Refuse("a number");
  value = *json.If<double>();
}

void ReadJson(const Json& json, float& value, UnknownKeys) {
  value = static_cast<float>(FromJson<double>(json));
  if (!std::isfinite(value)) json.Refuse("a smaller number");
}

void ReadJson(const Json& json, std::string& value, UnknownKeys) {
  if (!json.If<std::string>()) json.Refuse("a text");
  value = *json.If<std::string>();
}

void ReadJson(const Json& json, Vec2& value, UnknownKeys) { ReadVector(json, value); }
void ReadJson(const Json& json, Vec2i& value, UnknownKeys) { ReadVector(json, value); }
void ReadJson(const Json& json, Vec3& value, UnknownKeys) { ReadVector(json, value); }
void ReadJson(const Json& json, Vec4& value, UnknownKeys) { ReadVector(json, value); }
void ReadJson(const Json& json, Json& value, UnknownKeys) { value = json; }

void ReadJson(const Json& json, Rect& value, UnknownKeys) {
  const Vec4 parts = FromJson<Vec4>(json);
  value = {parts.x, parts.y, parts.z, parts.w};
}

void ReadJson(const Json& json, Color& value, UnknownKeys) {
  if (json.If<Json::Array>()) {
    const Vec4 parts = FromJson<Vec4>(json);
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
Json ToJson(Color value) { return ToJson(Vec4(value.r, value.g, value.b, value.a)); }

}  // namespace vlmr
