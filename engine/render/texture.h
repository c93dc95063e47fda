#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

struct TextureAsset;

/// A shared handle to a picture that is made when first drawn. An empty one draws as plain white.
class Texture {
public:
    Texture() = default;

    /// The application's one picture of this name. The renderer packs these into an atlas, so they batch.
    /// As with a mesh, the painter may run on another thread, and more than once.
    static Texture Named(const std::string& name, std::function<Bitmap()> paint);
    /// The same for a picture that repeats across a mesh.
    static Texture Tiling(const std::string& name, std::function<Bitmap()> paint);
    /// A picture of this many real pixels for a camera to draw into; it lives as long as a handle does.
    static Texture RenderTarget(glm::ivec2 size);
    /// Lets a render target's pixels go, to free its memory while it is out of sight; it is blank when next used.
    void DiscardPixels() const;

    /// Whether it has a picture; two handles are equal when they share one.
    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const Texture&) const = default;
    /// What the handle points at, for the renderer.
    TextureAsset* Asset() const { return _asset.get(); }

private:
    std::shared_ptr<TextureAsset> _asset;
};

/// A texture as the UI uses it.
struct Sprite {
    /// The picture.
    Texture Picture;
    /// Its natural size in screen pixels, which need not be the bitmap's.
    Vec2 Size{100, 100};
    /// Left, bottom, right and top margins of that size that keep their shape when the sprite is stretched.
    Vec4 Border{0};
};

}  // namespace engine
