#include "engine/render/gl/texture_store.h"

#include <algorithm>

#include "engine/render/assets.h"
#include "engine/render/frame/parallel.h"
#include "engine/render/paint_ahead.h"
#include "engine/render/texel_density.h"

namespace engine::gl {
namespace {

constexpr int kLargestPackedSide = AtlasPage::kSize - 64;
constexpr int kLargestPackedArea = 400 * 400;
constexpr long kFramesUntilStale = 1800;
/// A picture on its own texture that has not been drawn for this long most often belonged to a level already left.
/// Sooner, a large picture that comes and goes within a level would be painted again each time it came.
constexpr long kFramesUntilOwnForgotten = 300;
/// Packing afresh reads back and packs again every picture in view, so it is done at most this often, and the atlas
/// grows instead.
constexpr long kFramesBetweenFreshPackings = 120;

Bitmap PaintWhite()
{
    Bitmap white(1, 1);
    white.Set(0, 0, kWhite);
    return white;
}

bool FitsAtlas(const Bitmap& picture)
{
    return std::max(picture.Width, picture.Height) <= kLargestPackedSide &&
           picture.Width * picture.Height <= kLargestPackedArea;
}

TextureObject Upload(const Bitmap& picture, bool tiles, bool hasLevels, MipLevels& mipLevels)
{
    const int levels = hasLevels ? FullLevels({picture.Width, picture.Height}) : 1;
    TextureObject texture =
        MakeTexture({picture.Width, picture.Height}, GL_RGBA8, levels, tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.Pixels.data());
    if (hasLevels) {
        mipLevels.Make(texture.Name(), {picture.Width, picture.Height}, levels);
    }
    return texture;
}

}  // namespace

TextureStore::TextureStore() : _white(Texture::Named("plain white", PaintWhite)), _density(TexelDensity()) {}

const TextureSlot& TextureStore::Request(const Texture& texture)
{
    TextureAsset& asset = *(texture ? texture : _white).Asset();
    Entry& entry = _entries[&asset];
    entry.LastUsed = _frame;
    asset.IsDiscarded = false;
    if (!entry.Asset) {
        entry.Asset = asset.shared_from_this();
        if (asset.Type == TextureAsset::Kind::RenderTarget) {
            Store(entry, Bitmap(asset.TargetSize.x, asset.TargetSize.y));
        } else {
            _requested.push_back(&entry);
        }
    }
    return entry.Slot;
}

void TextureStore::PaintRequested()
{
    const std::vector<Entry*> entries = std::exchange(_requested, {});
    std::vector<Bitmap> pictures(entries.size());
    const float density = TexelDensity();
    RunInParallel(entries.size(), [&](std::size_t i) { pictures[i] = PaintAhead::Take(*entries[i]->Asset, density); });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Store(*entries[i], pictures[i].Pixels.empty() ? Bitmap(1, 1) : pictures[i]);
    }
}

void TextureStore::EndFrame()
{
    PaintRequested();
    PaintAhead::EndFrame();
    // An atlas that has overflowed is begun afresh, and so comes to hold only what is still in use.
    const bool isDensityNew = std::exchange(_density, TexelDensity()) != TexelDensity();
    const bool repacks = isDensityNew || std::exchange(_packsAfresh, false) ||
                         (_pages.size() > 1 && _frame - _repackedAt > kFramesUntilStale);
    // Pictures painted for another density must be painted afresh.
    std::vector<Kept> kept = repacks && !isDensityNew ? ReadBackInUse() : std::vector<Kept>();
    if (repacks) {
        // The first page is kept to pack into again: a new one would be cleared anew, and be held beside the old
        // one until the driver has let go of it.
        if (!_pages.empty()) {
            _pages.erase(_pages.begin() + 1, _pages.end());
            _pages.front().Clear();
        }
        _repackedAt = _frame;
    }
    const auto isKept = [&](const Entry& entry) {
        return std::ranges::any_of(kept, [&](const Kept& each) { return each.Holder == &entry; });
    };
    std::erase_if(_entries, [&](const auto& each) {
        const Entry& entry = each.second;
        if (entry.Asset->Type == TextureAsset::Kind::RenderTarget) {
            return entry.Asset.use_count() == 1 || std::exchange(entry.Asset->IsDiscarded, false);
        }
        if (!entry.Own || entry.IsInterim) {
            return repacks && !isKept(entry);
        }
        return isDensityNew || _frame - entry.LastUsed > kFramesUntilOwnForgotten;
    });
    PutBack(std::move(kept));
    ++_frame;
}

void TextureStore::Store(Entry& entry, const Bitmap& picture)
{
    const TextureAsset::Kind kind = entry.Asset->Type;
    entry.Size = {picture.Width, picture.Height};
    const bool isPacked = kind == TextureAsset::Kind::Packed && FitsAtlas(picture);
    if (isPacked) {
        if (const std::optional<TextureSlot> slot = AddToAtlas(picture)) {
            PlaceInAtlas(entry, *slot);
            return;
        }
        entry.IsInterim = true;
    }
    // What stands on its own for one frame needs no smaller copies.
    const bool hasLevels = entry.Asset->HasLevels && !entry.IsInterim;
    entry.Own = Upload(picture, kind == TextureAsset::Kind::Tiling, hasLevels, _mipLevels);
    entry.Slot.Name = entry.Own->Name();
}

std::vector<TextureStore::Kept> TextureStore::ReadBackInUse()
{
    std::vector<Kept> kept;
    for (auto& [asset, entry] : _entries) {
        if (asset->Type != TextureAsset::Kind::Packed || !IsInUse(entry) || (entry.Own && !entry.IsInterim)) {
            continue;
        }
        if (entry.Own) {
            kept.push_back({&entry, ReadTexels(entry.Own->Name(), glm::ivec2(0), entry.Size)});
            continue;
        }
        const auto page = std::ranges::find(_pages, entry.Slot.Name, &AtlasPage::Name);
        if (page != _pages.end()) {
            const glm::ivec2 low(glm::round(entry.Slot.Area.Min * Vec2(AtlasPage::kSize, page->Height())));
            kept.push_back({&entry, ReadTexels(page->Name(), low, entry.Size)});
        }
    }
    return kept;
}

void TextureStore::PutBack(std::vector<Kept> kept)
{
    // The largest first, as they leave the broadest room to the rest.
    std::ranges::sort(kept, std::greater(), [](const Kept& each) { return each.Picture.Pixels.size(); });
    for (Kept& each : kept) {
        Entry& entry = *each.Holder;
        const std::optional<Rect> area =
            _pages.empty() ? std::nullopt : _pages.front().Add(each.Picture, AtlasPage::Growth::None);
        if (!area) {
            _entries.erase(entry.Asset.get());
            continue;
        }
        PlaceInAtlas(entry, {_pages.front().Name(), *area});
    }
}

void TextureStore::PlaceInAtlas(Entry& entry, const TextureSlot& slot)
{
    entry.Slot = slot;
    entry.PackedTexels = static_cast<long>(entry.Size.x) * entry.Size.y;
    entry.Own.reset();
    entry.IsInterim = false;
}

std::optional<TextureSlot> TextureStore::AddToAtlas(const Bitmap& picture)
{
    for (AtlasPage& page : _pages) {
        if (const std::optional<Rect> area = page.Add(picture, AtlasPage::Growth::None)) {
            return TextureSlot{page.Name(), *area};
        }
    }
    // Growing keeps both textures until the driver lets go of the smaller, and the larger one for good.
    _packsAfresh = _packsAfresh || ShouldPackAfresh();
    if (_packsAfresh) {
        return std::nullopt;
    }
    for (AtlasPage& page : _pages) {
        const GLuint before = page.Name();
        const int height = page.Height();
        const std::optional<Rect> area = page.Add(picture);
        if (page.Name() != before) {
            MovePictures(before, page.Name(), static_cast<float>(height) / static_cast<float>(page.Height()));
        }
        if (area) {
            return TextureSlot{page.Name(), *area};
        }
    }
    AtlasPage& page = _pages.emplace_back();
    return TextureSlot{page.Name(), page.Add(picture).value()};
}

bool TextureStore::ShouldPackAfresh() const
{
    if (_pages.empty() || _frame - _repackedAt < kFramesBetweenFreshPackings) {
        return false;
    }
    long inUse = 0;
    for (const auto& [asset, entry] : _entries) {
        if (IsInUse(entry)) {
            inUse += entry.PackedTexels;
        }
    }
    long room = 0;
    for (const AtlasPage& page : _pages) {
        room += page.Texels();
    }
    return inUse * 3 <= room * 2;
}

void TextureStore::MovePictures(GLuint from, GLuint to, float heightScale)
{
    ++_pictureMoves;
    for (auto& [asset, entry] : _entries) {
        if (entry.Slot.Name == from) {
            entry.Slot.Name = to;
            entry.Slot.Area.Min.y *= heightScale;
            entry.Slot.Area.Max.y *= heightScale;
        }
    }
}

}  // namespace engine::gl
