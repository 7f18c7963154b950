// The clock from which new games take their seeds.
#pragma once

namespace vlmr::DateTimeHelpers {

// Whole tenths of a second since 2020-10-17 00:00 UTC, slightly low: one second after it gives 9.
double ConvertToUnixTimestamp(double unixMilliseconds);

// That timestamp modulo 2^31, so that seeds go on changing after it has outgrown 32 bits.
int SeedAt(double unixMilliseconds);
// The seed of this moment, on the engine's clock.
int NewSeed();

}  // namespace vlmr::DateTimeHelpers
