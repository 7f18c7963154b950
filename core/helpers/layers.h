// Sets of layers, and a stack that lets several parties borrow an object's layer.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/scene_object.h"

namespace vlmr {

namespace LayerMaskHelpers {

constexpr LayerMask OnlyIncluding(std::initializer_list<int> layers) {
  LayerMask mask = 0;
  for (const int layer : layers) mask |= MaskOf(layer);
  return mask;
}
constexpr LayerMask EverythingBut(std::initializer_list<int> layers) {
  return ~OnlyIncluding(layers);
}
constexpr LayerMask Everything() { return kAllLayers; }
constexpr LayerMask Default() { return MaskOf(0); }
constexpr LayerMask Nothing() { return 0; }
constexpr bool ContainsLayer(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }

}  // namespace LayerMaskHelpers

class LayerStack final : public Component {
 public:
  // A layer that the stack already holds keeps its place, but is set all the same.
  void PushAndSet(int layer);
  void RemoveAndReevaluate(int layer);
  int GetTopElement() const { return _layers.empty() ? 0 : _layers.back(); }

 private:
  std::vector<int> _layers;
};

// A new stack starts with the object's present layer.
LayerStack& GetOrAddLayerStack(SceneObject& object);

}  // namespace vlmr
