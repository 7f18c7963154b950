// Readable names of types, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace vlmr {

// With its namespaces, except the project's own outermost one.
std::string TypeName(const std::type_info& type);

}  // namespace vlmr
