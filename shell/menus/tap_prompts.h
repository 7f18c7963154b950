// The tapping hand that shows a player where to touch. It is about one unit tall, with its
// fingertip on its object's origin, and in front of the scene's other renderers. On a canvas, scale
// its object up.
#pragma once

#include "engine/scene/template.h"

namespace vlmr {

class SequencePlayer;

// Builds the hand on the object. It loops and is seen only while the player plays.
SequencePlayer& AddTappingHand(SceneObject& object);

// The game manager's two prompts; the player is on the instance's own object. The first also says
// in words that a tap goes on.
Template<> TapToContinuePrompt();
Template<> TapButtonPrompt();

}  // namespace vlmr
