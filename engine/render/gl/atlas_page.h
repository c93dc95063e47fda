#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace engine::gl {

/// One large texture that many small pictures are packed into, in rows of like height.
class AtlasPage {
public:
    static constexpr int kSize = 2048;

    AtlasPage();

    /// Where the picture was put, from 0 to 1; nothing if there is no room.
    std::optional<Rect> Add(const Bitmap& picture);
    GLuint Name() const { return _texture.Name(); }

private:
    struct Shelf {
        int Bottom = 0;
        int Height = 0;
        int Used = 0;
    };

    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    TextureObject _texture;
    std::vector<Shelf> _shelves;
};

}  // namespace engine::gl
