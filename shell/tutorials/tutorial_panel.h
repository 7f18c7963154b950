// The museum's guide, who comes up from the lower edge of the screen to tell a tutorial.
#pragma once

#include "shell/tutorials/tutorial_system.h"

namespace vlmr {

// Builds the panel, on a canvas of its own named "Tutorials", and all that runs it. Its speech
// bubble is "Tutorials/Bubble".
TutorialScripting& AddTutorials(int sortingOrder);

}  // namespace vlmr
