// What a room of the title holds.
#pragma once

#include "shell/title/intro_room.h"

namespace vlmr {

// Rooms are laid out for a view of at least this size, in world units, around their origin.
inline constexpr Vec2 kTitleRoomSize{9.6f, 7.2f};
inline constexpr float kTitleFloorLine = -2.06f;

Template<IntroRoom> TitleRoomTemplate();

}  // namespace vlmr
