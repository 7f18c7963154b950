/*
 * Demangles a type's name through the C++ ABI library and strips the project's own namespace and
 * the marks of anonymous ones.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>
#include "engine/base/owned.h"

namespace vlmr {

std::string TypeName(const std::type_info& type) {
  const Owned<char, std::free> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  // Null means that demangling failed; the raw name then serves.
  std::string name = demangled ? demangled.get() : type.name();
  for (const std::string_view noise : {"vlmr::", "(anonymous namespace)::"}) {
    for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise, at)) {
      name.erase(at, noise.size());
    }
  }
  return name;
}

}  // namespace vlmr
