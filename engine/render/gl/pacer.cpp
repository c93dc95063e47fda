/*
 * Cuts the command stream with a fence whenever 6000 or more triangles have gathered, then waits
 * for the previous fence, so that one portion can be drawn while the next is recorded.
 */
#include "engine/render/gl/pacer.h"

#include <string_view>

namespace engine::gl {
namespace {

constexpr std::size_t kTrianglesPerPortion = 6000;
constexpr GLuint64 kLongestWaitNanoseconds = 1'000'000'000;

bool IsSoftwareRasteriser()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

}  // namespace

Pacer::Pacer() : _isNeeded(IsSoftwareRasteriser()) {}

Pacer::~Pacer()
{
    // GL ignores a null fence, which is what is left if no portion was ever closed.
    glDeleteSync(_lastPortion);
}

void Pacer::Count(std::size_t triangles)
{
    _waiting += triangles;
    if (!_isNeeded || _waiting < kTrianglesPerPortion) {
        return;
    }
    _waiting = 0;
    const GLsync portion = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The next portion waits on this fence without a flush flag, so the fence must be sent off
    // here.
    glFlush();
    // Running no more than one portion ahead bounds the memory that the portions take.
    if (_lastPortion != nullptr) {
        glClientWaitSync(_lastPortion, 0, kLongestWaitNanoseconds);
        glDeleteSync(_lastPortion);
    }
    _lastPortion = portion;
}

}  // namespace engine::gl
