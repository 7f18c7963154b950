// Hands that show a newcomer what to do. They are UI, and the pointer goes through them.
#pragma once

#include "engine/animation/sequence_player.h"
#include "engine/ui/placement.h"

namespace vlmr::RedTree {

// Draws a winding line up the middle of the parent, over and over, while the parent is active.
void AddDrawingHand(SceneObject& parent);
// Swipes to the left. It is seen only while the player plays.
SequencePlayer& AddSwipingHand(SceneObject& parent, const Placement& placement);

}  // namespace vlmr::RedTree
