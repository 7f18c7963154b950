/*
 * Remembers an object's borrowed layers in order of arrival, so that giving one back restores the
 * latest of those left.
 */
#include "core/helpers/layers.h"

#include "core/helpers/list_extensions.h"

namespace vlmr {

void LayerStack::PushAndSet(int layer) {
  if (!ListExtensions::Contains(_layers, layer)) _layers.push_back(layer);
  Object().SetLayer(layer);
}

void LayerStack::RemoveAndReevaluate(int layer) {
  // The layer may lie anywhere in the stack: 0, 5, 8 without 5 still gives 8.
  std::erase(_layers, layer);
  Object().SetLayer(GetTopElement());
}

LayerStack& GetOrAddLayerStack(SceneObject& object) {
  if (auto* stack = object.Get<LayerStack>()) return *stack;
  LayerStack& stack = object.Add<LayerStack>();
  // At the bottom, the present layer is what the object returns to after the borrowed ones are
  // removed.
  stack.PushAndSet(object.Layer());
  return stack;
}

}  // namespace vlmr
