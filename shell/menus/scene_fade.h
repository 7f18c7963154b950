// Dissolves one scene into the next: the last picture of the old scene lies over the new one and
// fades away. Without that picture, a scene comes out of a bare wall.
#pragma once

namespace vlmr {

class SceneObject;

// On an overlay canvas in front of the scene. The pointer goes through it.
void AddSceneFade(SceneObject& canvas);

}  // namespace vlmr
