/*
 * Builds the object's path and writes the line only when the log is verbose.
 */
#include "engine/input/input_trace.h"

#include "engine/base/log.h"
#include "engine/base/log_verbosity.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

void TraceInput(std::string_view what, const SceneObject* object) {
  if (IsLogVerbose()) LogInfo("{} {}", what, object ? object->Path() : "nothing");
}

}  // namespace vlmr
