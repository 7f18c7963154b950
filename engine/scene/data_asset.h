// Named things that scenes share and that last for the whole run: settings, variables, events,
// commands.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/engine.h"

namespace vlmr {

class DataAsset : public Trackable {
 public:
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 private:
  std::string _name;
};

// The service that owns them.
class Assets {
 public:
  // The T of that name. The arguments serve only the first call, which constructs it.
  template <typename T, typename... Args>
  T& Get(std::string_view name, Args&&... args) {
    DataAsset* asset = Find(typeid(T), name);
    if (!asset) asset = &Add(typeid(T), name, std::make_unique<T>(std::forward<Args>(args)...));
    return static_cast<T&>(*asset);
  }

  // The oldest asset that is a T.
  template <typename T>
  T* FindFirst() const {
    for (const auto& asset : _assets) {
      if (T* found = dynamic_cast<T*>(asset.get())) return found;
    }
    return nullptr;
  }

 private:
  DataAsset* Find(std::type_index type, std::string_view name) const;
  DataAsset& Add(std::type_index type, std::string_view name, std::unique_ptr<DataAsset> asset);

  std::vector<std::unique_ptr<DataAsset>> _assets;
  std::map<std::pair<std::type_index, std::string>, DataAsset*> _byName;
};

template <typename T, typename... Args>
T& Asset(std::string_view name, Args&&... args) {
  return Service<Assets>().Get<T>(name, std::forward<Args>(args)...);
}

}  // namespace vlmr
