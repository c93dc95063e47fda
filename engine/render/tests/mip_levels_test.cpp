/*
 * Makes the smaller levels of a texture twice, once with glGenerateMipmap and once with MipLevels,
 * and demands that they match byte for byte. Both textures start from the same noise, whose
 * neighbouring texels differ, so that a filter that weighs or places its samples differently shows
 * up. The sizes include odd and very uneven ones, and both wraps are tried because wrapping can
 * change what is sampled at the edges.
 */
#include "engine/render/gl/mip_levels.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "engine/platform/window.h"
#include "engine/testing/test_app.h"

namespace engine::gl {
namespace {

std::vector<std::uint8_t> Noise(glm::ivec2 size)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x * size.y * 4));
    std::uint32_t seed = 7;
    for (std::uint8_t& value : pixels) {
        seed = seed * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of this generator repeat after short periods.
        value = static_cast<std::uint8_t>(seed >> 24);
    }
    return pixels;
}

TextureObject Filled(glm::ivec2 size, int levels, GLint wrap, const std::vector<std::uint8_t>& pixels)
{
    TextureObject texture = MakeTexture(size, GL_RGBA8, levels, wrap);
    // The upload goes to whichever texture is bound, so it relies on MakeTexture leaving the new
    // one bound.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

std::vector<std::uint8_t> Level(GLuint texture, glm::ivec2 size, int level)
{
    // Halving rounds down but stops at one: 7 by 5 gives 3 by 2, then 1 by 1.
    const glm::ivec2 pixels = glm::max(size >> level, 1);
    const Framebuffer reader;
    glBindFramebuffer(GL_FRAMEBUFFER, reader.Name());
    // Attaching one level to a framebuffer lets glReadPixels read just that level.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    std::vector<std::uint8_t> read(static_cast<std::size_t>(pixels.x * pixels.y * 4));
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return read;
}

// Pictures must come out the same as they did when the driver made their smaller copies.
TEST(MipLevels, MatchTheDriversOwnAtEverySizeAndWrap)
{
    const TestApp app;
    const OffscreenContext context({64, 64});
    MipLevels drawn;
    for (const glm::ivec2& size :
         {glm::ivec2(256, 256), glm::ivec2(64, 32), glm::ivec2(300, 200), glm::ivec2(7, 5), glm::ivec2(1000, 333)}) {
        // The full chain down to a single texel: 256 gives 9 levels, 1000 gives 10 and 7 gives 3.
        const int levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
        const std::vector<std::uint8_t> noise = Noise(size);
        for (const GLint wrap : {GL_CLAMP_TO_EDGE, GL_REPEAT}) {
            const TextureObject theirs = Filled(size, levels, wrap, noise);
            // This works on the bound texture, so it has to run before the next one is filled and
            // bound.
            glGenerateMipmap(GL_TEXTURE_2D);
            const TextureObject ours = Filled(size, levels, wrap, noise);
            drawn.Make(ours.Name(), size, levels);
            // Level 0 is the uploaded noise itself, so the comparison starts at the first made
            // level.
            for (int level = 1; level < levels; ++level) {
                EXPECT_EQ(Level(ours.Name(), size, level), Level(theirs.Name(), size, level))
                    << size.x << "x" << size.y << ", level " << level << (wrap == GL_REPEAT ? ", tiling" : "");
            }
        }
    }
}

}  // namespace
}  // namespace engine::gl
