/*
 * Counts the engine clock's time in steps of about a tenth of a second, and cuts the count down to
 * a seed.
 */
#include "core/helpers/date_time_helpers.h"

#include <cmath>
#include <cstdint>

#include "engine/scene/engine.h"

namespace vlmr::DateTimeHelpers {

double ConvertToUnixTimestamp(double unixMilliseconds) {
  constexpr double kEpoch = 1'602'892'800'000;
  // As a float, 0.01 is slightly too small: 1000 ms give 9.9999998, which the floor makes 9.
  constexpr double kTenthsPerMillisecond = 0.01f;  // Single precision on purpose.
  return std::floor((unixMilliseconds - kEpoch) * kTenthsPerMillisecond);
}

int SeedAt(double unixMilliseconds) {
  const auto timestamp = static_cast<std::int64_t>(ConvertToUnixTimestamp(unixMilliseconds));
  // The mask also keeps times before the epoch from giving negative seeds: -1 becomes 2147483647.
  return static_cast<int>(timestamp & 0x7FFF'FFFF);
}

int NewSeed() { return SeedAt(Time().UnixMilliseconds()); }

}  // namespace vlmr::DateTimeHelpers
