/*
 * Walks the call stack and lists the readable names of the functions on it, innermost first.
 */
#include "engine/core/stack_trace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>

#include "engine/core/type_name.h"

namespace engine {
namespace {

// Callers further out than this many frames are cut off.
constexpr int kDeepestTrace = 16;

}  // namespace

std::string CaptureStackTrace()
{
    std::array<void*, kDeepestTrace> frames{};
    const int count = backtrace(frames.data(), kDeepestTrace);
    std::string trace;
    for (int i = 0; i < count; ++i) {
        Dl_info symbol{};
        // Frames without a known symbol are left out, so neighbouring lines need not call each
        // other directly.
        if (dladdr(frames[i], &symbol) != 0 && symbol.dli_sname != nullptr) {
            trace += Demangle(symbol.dli_sname) + '\n';
        }
    }
    return trace;
}

}  // namespace engine
