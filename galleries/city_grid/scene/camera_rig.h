// The gallery's cameras, with the room and the weather that hang in front of them.
#pragma once

#include "galleries/city_grid/view/camera_manager.h"

namespace vlmr::DarIrovUved {

NYCCameraManager& AddCameraRig(SceneObject& player);

}  // namespace vlmr::DarIrovUved
