#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/frame/packed_color.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/material.h"
#include "engine/render/screen_layer.h"

namespace engine {
struct TextLayout;
}

namespace engine::gl {

/// Collects unlit quads (the UI, sprites, particles, text) and draws them in order, in as few calls as it can.
class FlatBatch final : public DrawList {
public:
    explicit FlatBatch(Gpu& gpu);

    void Clear();

    void AddQuad(const Texture& texture, const std::array<FlatVertex, 4>& corners) override;
    void AddText(std::string_view text, const TextStyle& style, const Rect& box, const Mat4& transform,
                 Color tint) override;
    void SetClip(std::optional<Rect> clip) override { _state.Clip = clip; }

    /// A whole picture in the world; `right` and `up` reach from its centre to its edges.
    void AddPicture(const Texture& texture, Vec3 center, Vec3 right, Vec3 up, Color tint, Blending blend);
    /// Whether what is added from now on can be hidden by meshes.
    void SetTestsDepth(bool testsDepth) { _state.TestsDepth = testsDepth; }

    std::size_t QuadCount() const { return _quads.size(); }
    /// The last quad added that paints every pixel of the screen opaquely, such as a fade at its height: nothing
    /// drawn into the frame before it can show.
    std::optional<std::size_t> LastCover() const { return _lastCover; }
    /// Paints the pictures that are new and hands the quads to GL. Call it between adding and drawing; called again
    /// with nothing added and no picture moved, it does nothing.
    void Upload();
    void Draw(std::size_t firstQuad, std::size_t endQuad, const Target& target);

private:
    struct Corner {
        Vec3 Position{0};
        Vec2 Uv{0};
        Packed Tint{};
        /// The distance at which a glyph's edge lies (0 for a picture), and 1 for screen blending.
        Vec2 Style{0};
    };

    struct State {
        std::optional<Rect> Clip;
        bool TestsDepth = false;
    };

    struct Quad {
        const TextureSlot* Picture = nullptr;
        State DrawnWith;
        std::array<Corner, 4> Corners;

        bool SharesCallWith(const Quad& other) const;
    };

    /// One coat of a text: its lip, its outline or its fill. Lengths are in ems.
    struct Coat {
        Color Top;
        Color Bottom;
        float Growth = 0;
        float Drop = 0;
    };

    void AddCoat(const TextLayout& layout, const Mat4& transform, const Coat& coat);

    Gpu& _gpu;
    VertexStream _stream;
    State _state;
    std::vector<Quad> _quads;
    std::optional<std::size_t> _lastCover;
    std::vector<Corner> _vertices;
    /// The quads and the pictures' moves that the last upload was made of.
    std::optional<std::pair<std::size_t, long>> _uploaded;
};

}  // namespace engine::gl
