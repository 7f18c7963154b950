// Sole ownership of something from a C library, which the given function frees.
//
//   Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
#pragma once

#include <memory>

namespace vlmr {

template <auto kFree>
struct FreeWith {
  void operator()(auto* resource) const { kFree(resource); }
};

template <typename T, auto kFree>
using Owned = std::unique_ptr<T, FreeWith<kFree>>;

}  // namespace vlmr
