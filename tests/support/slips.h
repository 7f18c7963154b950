// Every single slip that a designer's hand can make in a field of a data file: each number just
// beyond either end of its range, and each field of the wrong kind. A test reads the file with one
// slip at a time, to see that the slip costs only that field.
//
//   for (const Slip& slip : SlipsOf<SuprematismSettings>(Json::Parse(text))) ...
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/storage/within.h"

namespace vlmr {

namespace slips {

// Where a value stands in the file: keys of objects and indices of lists.
using Step = std::variant<std::string, std::size_t>;

}  // namespace slips

struct Slip {
  std::string place;  // "Generators[0].MinMaxGridTiles"
  std::vector<slips::Step> path;
  std::size_t row = 0;  // The steps of the path to the innermost item of a list or a map.
  Json file;            // The whole file, with the slip.

  // The value with null at the place of the slip, for comparing what was read with it and
  // without it.
  Json WithoutThePlace(const Json& value) const;
  // The value without the innermost item of a list or a map that holds the place, for a row that
  // cannot stand without it; the value itself when none holds it.
  Json WithoutTheRow(const Json& value) const;
  // The value with that item of a list a copy of the one before it (after it, for the first), as
  // a row that keeps its place is read when it cannot stand; the value itself when none holds it.
  Json WithTheRowCopied(const Json& value) const;
};

namespace slips {

// Where the value holds no such place, what stands at its nearest part is replaced.
inline Json Replaced(const Json& json, std::span<const Step> path, const Json& value) {
  if (path.empty()) return value;
  if (const auto* key = std::get_if<std::string>(&path.front())) {
    if (!json.Find(*key)) return value;
    Json::Object members = *json.If<Json::Object>();
    for (Json::Member& member : members) {
      if (member.key == *key) {
        member.value = Replaced(member.value, path.subspan(1), value);
        break;  // The first of a key is the one that is read.
      }
    }
    return Json(std::move(members));
  }
  const std::size_t index = std::get<std::size_t>(path.front());
  if (!json.If<Json::Array>() || index >= json.If<Json::Array>()->size()) return value;
  Json::Array items = *json.If<Json::Array>();
  items[index] = Replaced(items[index], path.subspan(1), value);
  return Json(std::move(items));
}

// What stands at the place, if the value holds it.
inline const Json* At(const Json& json, std::span<const Step> path) {
  const Json* found = &json;
  for (const Step& step : path) {
    const auto* key = std::get_if<std::string>(&step);
    const auto* items = found->If<Json::Array>();
    const std::size_t index = key ? 0 : std::get<std::size_t>(step);
    found = key ? found->Find(*key) : (items && index < items->size() ? &(*items)[index] : nullptr);
    if (!found) return nullptr;
  }
  return found;
}

inline std::string PlaceOf(std::span<const Step> path) {
  std::string place;
  for (const Step& step : path) {
    if (const auto* key = std::get_if<std::string>(&step)) {
      place += (place.empty() ? "" : ".") + *key;
    } else {
      place += "[" + std::to_string(std::get<std::size_t>(step)) + "]";
    }
  }
  return place;
}

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename T, typename Order>
struct IsMap<std::map<std::string, T, Order>> : std::true_type {};

class Collector {
 public:
  explicit Collector(const Json& file) : _file(file) {}

  std::vector<Slip> slips;

  template <typename T>
  void Walk(const Json& json, bool isField) {
    if constexpr (WithinRange<T>) {
      Beyond<T>();
    } else if constexpr (Record<T>) {
      if (!json.If<Json::Object>()) return;
      T record{};
      std::string_view names = T::kFieldNames;
      record.VisitFields([&](auto&... fields) {
        const auto visit = [&](auto& field) {
          const std::string key(detail::TakeName(names));
          if (const Json* found = json.Find(key)) {
            _path.emplace_back(key);
            Walk<std::remove_cvref_t<decltype(field)>>(*found, true);
            _path.pop_back();
          }
        };
        (visit(fields), ...);
      });
    } else if constexpr (IsVector<T>::value) {
      if (const auto* items = json.If<Json::Array>()) {
        for (std::size_t i = 0; i < items->size(); ++i) {
          _path.emplace_back(i);
          _rows.push_back(_path.size());
          Walk<typename T::value_type>((*items)[i], false);
          _rows.pop_back();
          _path.pop_back();
        }
      }
    } else if constexpr (IsMap<T>::value) {
      if (const auto* members = json.If<Json::Object>()) {
        for (const Json::Member& member : *members) {
          _path.emplace_back(member.key);
          _rows.push_back(_path.size());
          Walk<typename T::mapped_type>(member.value, false);
          _rows.pop_back();
          _path.pop_back();
        }
      }
    } else if constexpr (IsOptional<T>::value) {
      if (!json.IsNull()) Walk<typename T::value_type>(json, isField);
      return;
    }
    // A raw Json takes anything, and a list item of the wrong kind is a row, not a field.
    if constexpr (!std::same_as<T, Json>) {
      if (isField) Add(json.If<bool>() ? Json(std::string("x")) : Json(true));
    }
  }

 private:
  template <typename W>
  void Beyond() {
    using Value = typename W::Value;
    using Part = typename detail::ComponentOf<Value>::Type;
    constexpr bool kVector = std::is_class_v<Value>;
    const auto each = [](auto part) {
      if constexpr (!kVector) {
        return Json(part);
      } else {
        return Json(Json::Array(Value::length(), Json(part)));
      }
    };
    if constexpr (std::is_integral_v<Part>) {
      using Limits = std::numeric_limits<Part>;
      if (W::kLeast > Limits::min()) Add(each(std::int64_t{W::kLeast} - 1));
      if (W::kMost < Limits::max()) Add(each(std::int64_t{W::kMost} + 1));
    } else {
      const auto step = [](double bound) { return std::max(1.0, std::abs(bound)); };
      Add(each(double{W::kLeast} - step(W::kLeast)));
      Add(each(double{W::kMost} + step(W::kMost)));
    }
  }

  void Add(const Json& value) {
    slips.push_back(
        {PlaceOf(_path), _path, _rows.empty() ? 0 : _rows.back(), Replaced(_file, _path, value)});
  }

  const Json& _file;
  std::vector<Step> _path;
  std::vector<std::size_t> _rows;  // The length of the path at each item of a list or a map.
};

}  // namespace slips

// What a record read from a file holds, for comparing two readings; a value of a type that writes
// no JSON of its own shows as "?".
template <typename T>
Json Shown(const T& value) {
  if constexpr (WithinRange<T> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                std::same_as<T, std::string> || std::same_as<T, Color> || std::same_as<T, Vec2> ||
                std::same_as<T, Vec2i> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
                std::same_as<T, Json>) {
    return ToJson(value);
  } else if constexpr (Record<T>) {
    Json::Object members;
    std::string_view names = T::kFieldNames;
    value.VisitFields([&](const auto&... fields) {
      (members.push_back({std::string(detail::TakeName(names)), Shown(fields)}), ...);
    });
    return Json(std::move(members));
  } else if constexpr (slips::IsVector<T>::value) {
    Json::Array items;
    for (const auto& item : value) items.push_back(Shown(item));
    return Json(std::move(items));
  } else if constexpr (slips::IsMap<T>::value) {
    Json::Object members;
    for (const auto& [key, item] : value) members.push_back({key, Shown(item)});
    return Json(std::move(members));
  } else if constexpr (slips::IsOptional<T>::value) {
    return value ? Shown(*value) : Json();
  } else {
    return Json(std::string("?"));
  }
}

inline Json Slip::WithoutThePlace(const Json& value) const {
  return slips::Replaced(value, path, Json());
}

inline Json Slip::WithoutTheRow(const Json& value) const {
  if (row == 0) return value;
  const std::span<const slips::Step> container(path.begin(), row - 1);
  const Json* found = slips::At(value, container);
  if (!found) return value;
  Json kept = *found;
  if (const auto* key = std::get_if<std::string>(&path[row - 1])) {
    kept.Remove(*key);
  } else if (const auto* items = kept.If<Json::Array>()) {
    Json::Array rest = *items;
    const std::size_t index = std::get<std::size_t>(path[row - 1]);
    if (index < rest.size()) rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
    kept = Json(std::move(rest));
  }
  return slips::Replaced(value, container, kept);
}

inline Json Slip::WithTheRowCopied(const Json& value) const {
  if (row == 0) return value;
  const std::span<const slips::Step> container(path.begin(), row - 1);
  const auto* index = std::get_if<std::size_t>(&path[row - 1]);
  const Json* found = slips::At(value, container);
  const auto* items = found ? found->If<Json::Array>() : nullptr;
  if (!index || !items || items->size() < 2 || *index >= items->size()) return value;
  Json::Array copied = *items;
  copied[*index] = copied[*index == 0 ? 1 : *index - 1];
  return slips::Replaced(value, container, Json(std::move(copied)));
}

template <typename T>
std::vector<Slip> SlipsOf(const Json& file) {
  slips::Collector collector(file);
  collector.Walk<T>(file, false);
  return std::move(collector.slips);
}

}  // namespace vlmr
