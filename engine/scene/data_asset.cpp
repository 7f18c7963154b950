/*
 * Files each asset under its type and name together, so one name can serve several types; the
 * vector owns the assets, the map only points.
 */
#include "engine/scene/data_asset.h"

namespace vlmr {

DataAsset* Assets::Find(std::type_index type, std::string_view name) const {
  const auto found = _byName.find({type, std::string(name)});
  return found != _byName.end() ? found->second : nullptr;
}

DataAsset& Assets::Add(std::type_index type, std::string_view name,
                       std::unique_ptr<DataAsset> asset) {
  asset->SetName(std::string(name));
  _byName[{type, asset->Name()}] = asset.get();
  return *_assets.emplace_back(std::move(asset));
}

}  // namespace vlmr
