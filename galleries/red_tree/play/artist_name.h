// The name under which paintings are hung.
#pragma once

#include "engine/scene/task.h"

namespace vlmr::RedTree {

// Ends when the game manager has a name, at once if it has one already. If another popup pushes the
// question aside, it is asked again afterwards.
Task<> EnsureArtistName();

}  // namespace vlmr::RedTree
