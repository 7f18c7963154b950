// Tells how many outputs of a generator a piece of code has used.
#pragma once

#include "engine/base/random.h"

namespace vlmr {

class DrawCounter {
 public:
  explicit DrawCounter(const Random& random) : _random(random), _follower(random) {}

  // Since the last call.
  int Take() {
    int count = 0;
    for (; _follower != _random; _follower.Next()) ++count;
    return count;
  }

 private:
  const Random& _random;
  Random _follower;
};

}  // namespace vlmr
