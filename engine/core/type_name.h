#pragma once

#include <string>

namespace engine {

/// A type or symbol name as it is written in the source; the name itself if it is not a mangled one.
std::string Demangle(const char* mangled);

}  // namespace engine
