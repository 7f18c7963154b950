// The signals that a component offers for its scene to connect.
#pragma once

#include <string>

#include "engine/base/signal.h"

namespace vlmr {

// The payload of an event that has none.
struct Void {
  bool operator==(const Void&) const = default;
};

using WiredIntEvent = Signal<int>;
using WiredStringEvent = Signal<std::string>;
using WiredVoidEvent = Signal<Void>;

}  // namespace vlmr
