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

}  // namespace vlmr
