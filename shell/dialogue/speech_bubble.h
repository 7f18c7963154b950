// How a person of the museum talks: a card on which the lines are typed, a murmur and a gesture
// meanwhile, and a nodding arrow when a tap will bring the next line.
#pragma once

#include "engine/ui/placement.h"
#include "shell/dialogue/dialogue_ui.h"

namespace vlmr {

class Animator;

// A new last child named "Bubble", whose text becomes the presenter's. Its tail points
// left. The speaker is a Figure's animator. A tap on the bubble asks for the next line.
SceneObject& AddSpeechBubble(SceneObject& parent, const Placement& placement, DialogueUI& presenter,
                             Animator& speaker);

// Moves the tail to a point of the bubble's edge. At 0 degrees it lies level, and at 90 upright.
void PointTail(SceneObject& bubble, Vec2 anchor, float degrees);

// Makes a tap on the object, or on anything in it that takes no taps itself, ask for the next line.
void ContinueOnTap(SceneObject& object, DialogueUI& presenter);

}  // namespace vlmr
