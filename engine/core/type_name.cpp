/*
 * Turns a mangled name into readable text through the C++ ABI, falling back to the input when that
 * fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* mangled)
{
    // The demangler allocates its result with malloc, so it must be released with free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

}  // namespace engine
