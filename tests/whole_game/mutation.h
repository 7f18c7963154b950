// Damages a player's file as a bad disk, a careless editor or a mischievous player would.
#pragma once

#include <string>

#include "engine/base/random.h"

namespace vlmr {

// Mostly one to three values get an extreme number or another type, and the file stays JSON.
std::string MutateKeyFile(const std::string& text, Random& random);
// Broken bytes, a header that lies with a right checksum, or a sound picture of an odd size.
std::string MutatePicture(const std::string& png, Random& random);

}  // namespace vlmr
