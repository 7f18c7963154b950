// With VLMR_LOG=info, the log tells what the pointer meets. The scripts that play the real program
// steer by these lines.
#pragma once

#include <string_view>

namespace vlmr {

class SceneObject;

// Logs "<what> <path>", or "<what> nothing".
void TraceInput(std::string_view what, const SceneObject* object);

}  // namespace vlmr
