#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/gl/shaders.h"

namespace engine::gl {

/// Compiles and links one program, with its samplers bound to their units, and leaves it in use. Throws with the
/// driver's complaints if it refuses.
GLuint CompileProgram(const ShaderSource& source);

}  // namespace engine::gl
