/*
 * Gives each Trackable its own shared flag, which handles read and Expire clears.
 */
#include "engine/base/handle.h"

#include <stdexcept>

namespace vlmr {

Trackable::Trackable() { _life._alive = std::make_shared<bool>(true); }

Trackable::~Trackable() { Expire(); }

void ThrowEmptyHandle() { throw std::logic_error("An empty handle was used"); }

}  // namespace vlmr
