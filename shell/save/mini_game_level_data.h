// Base of the galleries' level tables.
#pragma once

namespace vlmr {

struct MiniGameLevelData {};

}  // namespace vlmr
