#pragma once

#include <string>

namespace engine {

/// The names of the calling functions, one a line, as far as the executable exports them.
std::string CaptureStackTrace();

}  // namespace engine
