// Ready copies of a plain object. The pool owns them all, also while they are lent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pools/pool_inflation.h"

namespace vlmr {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual std::unique_ptr<IPoolObject> CreateCopy() const = 0;
  // Prepares it for reuse.
  virtual void Reset() = 0;

  // Both are the pool's to write.
  bool isPooled = false;
  std::string poolName;
};

class ObjectPool {
 public:
  // Makes one copy of the prototype, and then at least one more. Without a prototype the pool stays
  // empty and nameless.
  ObjectPool(std::string poolName, const IPoolObject* prototype, int initialCount,
             PoolInflationType type, bool checkIfCorrectPool);

  IPoolObject* Get(bool reset);
  // An object that is released twice is stacked once.
  void Release(IPoolObject& object);

  int Ready() const { return static_cast<int>(_availableObjStack.size()); }
  int ObjectsInUse() const { return _objectsInUse; }

 private:
  void Populate(const IPoolObject& model, int count);

  std::string _poolName;
  PoolInflationType _inflationType;
  bool _checkIfCorrectPool;
  std::vector<std::unique_ptr<IPoolObject>> _objects;
  std::vector<IPoolObject*> _availableObjStack;
  int _objectsInUse = 0;
};

}  // namespace vlmr
