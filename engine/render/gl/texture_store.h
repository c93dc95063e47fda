#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/atlas_page.h"
#include "engine/render/gl/mip_levels.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// Where a picture is to be found.
struct TextureSlot {
    GLuint Name = 0;
    Rect Area{Vec2(0), Vec2(1)};
};

/// Paints pictures when they are first drawn, and keeps them in an atlas or, if they must be, on their own.
class TextureStore {
public:
    TextureStore();

    /// The result is filled in by PaintRequested, and stays valid until EndFrame. An empty texture gives white.
    const TextureSlot& Request(const Texture& texture);
    void PaintRequested();
    void EndFrame();
    /// Counts the times that stored pictures have moved, as a page grows into a new texture, so that whoever keeps
    /// their places knows when to look them up again.
    long PictureMoves() const { return _pictureMoves; }
    /// What makes the levels of the pictures that stand on their own.
    MipLevels& Levels() { return _mipLevels; }

private:
    /// A picture drawn within this many frames is taken to be still in view, such as the last level's as the next
    /// begins.
    static constexpr long kFramesInUse = 30;

    struct Entry {
        std::shared_ptr<TextureAsset> Asset;
        TextureSlot Slot;
        std::optional<TextureObject> Own;
        /// Stands on its own only until the atlas is packed afresh at the end of the frame.
        bool IsInterim = false;
        /// What it takes of the atlas.
        long PackedTexels = 0;
        glm::ivec2 Size{0};
        long LastUsed = 0;
    };

    /// A picture in view, read back before the atlas is packed afresh.
    struct Kept {
        Entry* Holder = nullptr;
        Bitmap Picture;
    };

    void Store(Entry& entry, const Bitmap& picture);
    /// Packing afresh reads back the pictures in view rather than paint them all again in the next frame, which took
    /// that frame tens of milliseconds: they are put back into the atlas at once, those that no longer fit are let go.
    std::vector<Kept> ReadBackInUse();
    void PutBack(std::vector<Kept> kept);
    /// Records that the picture, of the entry's size, now lies in the atlas there.
    void PlaceInAtlas(Entry& entry, const TextureSlot& slot);
    bool IsInUse(const Entry& entry) const { return _frame - entry.LastUsed < kFramesInUse; }
    std::optional<TextureSlot> AddToAtlas(const Bitmap& picture);
    /// Whether the atlas had better be packed afresh than grow: what has been drawn of late would fill at most two
    /// thirds of it, and it was not packed a moment ago.
    bool ShouldPackAfresh() const;
    /// Points the pictures of a page that has grown into a new texture at their places in it.
    void MovePictures(GLuint from, GLuint to, float heightScale);

    Texture _white;
    /// The texel density that the pictures were painted for.
    float _density;
    std::unordered_map<const TextureAsset*, Entry> _entries;
    std::vector<Entry*> _requested;
    std::vector<AtlasPage> _pages;
    MipLevels _mipLevels;
    long _frame = 0;
    long _repackedAt = 0;
    /// At the end of this frame, since a picture found no room.
    bool _packsAfresh = false;
    long _pictureMoves = 0;
};

}  // namespace engine::gl
