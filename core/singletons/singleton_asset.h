// Base of the settings and data of which a run has exactly one. A type that names a file in data/
// is read from it at first use; without one, or with a bad one, it keeps its defaults.
//
//   struct WallSettings : SingletonAsset<WallSettings> {
//     static constexpr auto kFile = "settings/wall.json";
//     float Spacing = 2;
//     VLMR_FIELDS(Spacing)
//   };
//   const float spacing = WallSettings::Instance().Spacing;
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/type_name.h"
#include "engine/scene/data_asset.h"
#include "engine/storage/data_file.h"

namespace vlmr {

template <typename T>
class SingletonAsset : public DataAsset {
 public:
  // Cheap enough for every use. An Asset<T> that was made before the first call serves instead.
  static T& Instance() {
    Cache& cache = Service<Cache>();
    if (!cache.asset) cache.asset = Service<Assets>().FindFirst<T>();
    if (!cache.asset) cache.asset = Create();
    return *cache.asset;
  }

 private:
  struct Cache {
    Handle<T> asset;
  };

  static T& Create() {
    T& asset = Asset<T>(TypeName(typeid(T)));
    if constexpr (requires { T::kFile; }) {
      PlacesAsWritten places;
      const bool read = ReadDataJson(
          T::kFile,
          [&](const Json& json, Reading& reading) {
            T trial;  // A file that fails half-way must not reach the asset.
            ReadJson(json, trial, reading);
            CopyFields(trial, asset);
          },
          KeepsPlacesAsWritten<T> ? &places : nullptr);
      if constexpr (KeepsPlacesAsWritten<T>) {
        if (read) asset.placesAsWritten = std::move(places);
      }
    }
    return asset;
  }
};

// The same for a record that is not an asset, such as a gallery's rules: the run reads the file
// the first time it is asked for, so that a slip in it is told once a launch, however often the
// gallery that needs it is entered. Later calls answer what was read, nothing if the file could not
// be read.
//
//   const TreeSettings& growth = ReadOnceARun<TreeSettings>(TreeSettings::kFile);
template <typename T>
const std::optional<T>& TryReadOnceARun(std::string_view file) {
  struct Read {
    std::map<std::string, std::optional<T>, std::less<>> files;
  };
  auto& files = Service<Read>().files;
  auto read = files.find(file);
  if (read == files.end()) read = files.emplace(std::string(file), TryLoadData<T>(file)).first;
  return read->second;
}

// With a missing or bad file, the record's defaults.
template <typename T>
const T& ReadOnceARun(std::string_view file) {
  struct Defaults {
    T record{};
  };
  const std::optional<T>& read = TryReadOnceARun<T>(file);
  return read ? *read : Service<Defaults>().record;
}

}  // namespace vlmr
