// A small plate in the corner of the screen with the frame rate and the version, for developers.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace vlmr {

// "v.1.0.0"
std::string VersionLabel();

// A canvas of its own, above every other; inactive at first.
SceneObject& AddFrameCounter(SceneObject& parent);

}  // namespace vlmr
