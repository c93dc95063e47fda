/*
 * Reports the use of an empty or freed handle, with the pointer type's name made readable.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {

void ThrowDeadHandle(const std::type_info& pointerType)
{
    throw std::logic_error("Used an empty or dead handle: " + Demangle(pointerType.name()));
}

}  // namespace engine
