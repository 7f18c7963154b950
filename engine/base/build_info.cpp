/*
 * Returns values fixed as macros when the program is compiled.
 */
#include "engine/base/build_info.h"

namespace vlmr {

std::string_view Version() { return VLMR_VERSION; }

bool IsDevelopmentBuild() { return VLMR_DEVELOPMENT; }

}  // namespace vlmr
