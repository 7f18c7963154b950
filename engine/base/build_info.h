// What the build system knows about this program.
#pragma once

#include <string_view>

namespace vlmr {

std::string_view Version();

// Whether the VLMR_DEVELOPMENT option was on. Game code asks Engine::IsDevelopment() instead,
// which a test can set either way.
bool IsDevelopmentBuild();

}  // namespace vlmr
