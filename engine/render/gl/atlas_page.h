#pragma once

#include <glm/vector_relational.hpp>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace engine::gl {

/// One large texture that many small pictures are packed into, each where it leaves the broadest room. It begins half
/// as tall as it may grow, since the driver clears and keeps every texel of it from the start, and a level or two of
/// pictures fill no more than that.
class AtlasPage {
public:
    static constexpr int kSize = 2048;

    /// Whether a page may grow to make room.
    enum class Growth { None, AsNeeded };

    AtlasPage();

    /// Where the picture was put, from 0 to 1; nothing if there is no room. To make room it may double its height,
    /// which moves it into a new texture and halves the heights of the areas of all the pictures already in it.
    std::optional<Rect> Add(const Bitmap& picture, Growth growth = Growth::AsNeeded);
    /// Forgets where the pictures are, to begin packing afresh in the same texture.
    void Clear();
    GLuint Name() const { return _texture.Name(); }
    int Height() const { return _height; }
    long Texels() const { return static_cast<long>(kSize) * _height; }

private:
    /// A part of the page that no picture covers. The page keeps each of the largest ones, overlapping each other.
    struct Space {
        glm::ivec2 Low{0};
        glm::ivec2 High{0};

        bool operator==(const Space&) const = default;
        bool Overlaps(const Space& other) const
        {
            return Low.x < other.High.x && other.Low.x < High.x && Low.y < other.High.y && other.Low.y < High.y;
        }
        bool Contains(const Space& inner) const
        {
            return glm::all(glm::lessThanEqual(Low, inner.Low)) && glm::all(glm::lessThanEqual(inner.High, High));
        }
    };

    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    void Cover(const Space& taken);
    /// The spaces that lie within no other, each once.
    static std::vector<Space> LargestOf(const std::vector<Space>& spaces);
    void Grow();

    int _height = kSize / 2;
    TextureObject _texture;
    std::vector<Space> _spaces;
};

}  // namespace engine::gl
