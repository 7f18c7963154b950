/*
 * Lends copies of a prototype from a stack and takes them back. Populate alone creates objects,
 * and _objects keeps them for the life of the pool, while the stack holds plain pointers to those
 * that are ready. Get grows the stack before it pops, so a pool that was filled once never runs
 * out of models to copy.
 */
#include "core/pools/object_pool.h"

#include <utility>

#include "engine/base/log.h"

namespace vlmr {

ObjectPool::ObjectPool(std::string poolName, const IPoolObject* prototype, int initialCount,
                       PoolInflationType type, bool checkIfCorrectPool)
    : _inflationType(type), _checkIfCorrectPool(checkIfCorrectPool) {
  if (!prototype) return;
  _poolName = std::move(poolName);
  Populate(*prototype, 1 + std::max(initialCount, 1));
}

IPoolObject* ObjectPool::Get(bool reset) {
  // With 1 ready and 7 in use, Double makes 8 more and Increment makes 1; with 2 ready neither
  // makes any.
  const std::optional<int> growth = PoolGrowth(_inflationType, Ready(), _objectsInUse);
  if (_objects.empty() || !growth) return nullptr;
  // Growing early means that one is always left to copy.
  Populate(*_availableObjStack.back(), *growth);
  IPoolObject* object = _availableObjStack.back();
  _availableObjStack.pop_back();
  ++_objectsInUse;
  object->isPooled = false;
  if (reset) object->Reset();
  return object;
}

void ObjectPool::Release(IPoolObject& object) {
  // A refused object changes nothing here: neither the count nor the stack is touched.
  if (_checkIfCorrectPool && object.poolName != _poolName) {
    LogError("Trying to add object to incorrect pool {} {}", object.poolName, _poolName);
    return;
  }
  --_objectsInUse;
  if (!std::exchange(object.isPooled, true)) _availableObjStack.push_back(&object);
}

void ObjectPool::Populate(const IPoolObject& model, int count) {
  for (int i = 0; i < count; ++i) {
    // Each copy has its own allocation, so the pointers on the stack stay valid when _objects has
    // to move its elements.
    IPoolObject& copy = *_objects.emplace_back(model.CreateCopy());
    copy.poolName = _poolName;
    copy.isPooled = true;
    _availableObjStack.push_back(&copy);
  }
}

}  // namespace vlmr
