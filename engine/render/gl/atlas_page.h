#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace engine::gl {

/// One large texture that many small pictures are packed into, each as low down as it fits. It begins half as tall as
/// it may grow, since the driver clears and keeps every texel of it from the start, and a level or two of pictures
/// fill no more than that.
class AtlasPage {
public:
    static constexpr int kSize = 2048;

    AtlasPage();

    /// Where the picture was put, from 0 to 1; nothing if there is no room. To make room it may double its height,
    /// which moves it into a new texture and halves the heights of the areas of all the pictures already in it.
    std::optional<Rect> Add(const Bitmap& picture);
    /// Forgets where the pictures are, to begin packing afresh in the same texture.
    void Clear();
    GLuint Name() const { return _texture.Name(); }
    int Height() const { return _height; }

private:
    /// Where the pictures packed so far reach up to, over a stretch of the page's width.
    struct Stretch {
        int Left = 0;
        int Width = 0;
        int Top = 0;
    };

    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    void Cover(glm::ivec2 corner, glm::ivec2 size);
    void Grow();

    int _height = kSize / 2;
    TextureObject _texture;
    std::vector<Stretch> _skyline;
};

}  // namespace engine::gl
