// The fields that the records within a value lack. A value that the game wrote holds every field
// of each of its records (ToJson writes them all), so in a save a field that is missing is damage.
//
//   MissingFields<std::vector<PaintingData>>(json)  // {"[3].GalleryContainerIndex"}
//
// Only what is an object where a record stands is looked into: a part that is no record at all
// is a problem of its own, found when the value is read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/storage/record.h"

namespace vlmr {
namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
void FindMissingFields(const Json& json, const std::string& place,
                       std::vector<std::string>& missing) {
  if constexpr (Record<T>) {
    if (!json.If<Json::Object>()) return;
    std::string_view names = T::kFieldNames;
    const auto field = [&]<typename Field>(const Field&) {
      const std::string name(TakeName(names));
      const Json* found = json.Find(name);
      if (!found) return missing.push_back(place + "." + name);
      FindMissingFields<Field>(*found, place + "." + name, missing);
    };
    const T probe{};
    probe.VisitFields([&](const auto&... fields) { (field(fields), ...); });
  } else if constexpr (IsOptional<T>::value) {
    if (!json.IsNull()) FindMissingFields<typename T::value_type>(json, place, missing);
  } else if constexpr (requires { typename T::mapped_type; }) {
    const auto* members = json.If<Json::Object>();
    if (!members) return;
    for (const Json::Member& member : *members) {
      FindMissingFields<typename T::mapped_type>(member.value, place + "." + member.key, missing);
    }
  } else if constexpr (Sequence<T>) {
    const auto* items = json.If<Json::Array>();
    if (!items) return;
    for (std::size_t i = 0; i < items->size(); ++i) {
      FindMissingFields<typename T::value_type>((*items)[i], place + "[" + std::to_string(i) + "]",
                                                missing);
    }
  }
}

}  // namespace detail

// Their places within the value, in the order of its text.
template <typename T>
std::vector<std::string> MissingFields(const Json& json) {
  std::vector<std::string> missing;
  detail::FindMissingFields<T>(json, "", missing);
  return missing;
}

}  // namespace vlmr
