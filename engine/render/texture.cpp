/*
 * Creates texture handles: named pictures come from the application's asset library and go to
 * PaintAhead at once, while each render target gets an asset of its own.
 */
#include "engine/render/texture.h"

#include "engine/core/app_state.h"
#include "engine/render/asset_library.h"
#include "engine/render/assets.h"
#include "engine/render/paint_ahead.h"

namespace engine {
namespace {

std::shared_ptr<TextureAsset> Obtain(const std::string& name, TextureAsset::Kind kind, std::function<Bitmap()> paint)
{
    // The callback refers to this function's arguments and moves the painter away, so it must run
    // before the call returns and no more than once.
    return AppState<AssetLibrary<TextureAsset>>().Obtain(name, [&](TextureAsset& asset) {
        asset.Type = kind;
        asset.Paint = std::move(paint);
    });
}

}  // namespace

Texture Texture::Named(const std::string& name, std::function<Bitmap()> paint)
{
    Texture texture;
    texture._asset = Obtain(name, TextureAsset::Kind::Packed, std::move(paint));
    PaintAhead::Start(*texture._asset);
    return texture;
}

Texture Texture::Tiling(const std::string& name, std::function<Bitmap()> paint)
{
    Texture texture;
    // The suffix keeps the two kinds apart: "grass" can be both a packed and a tiling picture.
    texture._asset = Obtain(name + " (tiling)", TextureAsset::Kind::Tiling, std::move(paint));
    PaintAhead::Start(*texture._asset);
    return texture;
}

Texture Texture::RenderTarget(glm::ivec2 size)
{
    Texture texture;
    texture._asset = std::make_shared<TextureAsset>();
    texture._asset->Type = TextureAsset::Kind::RenderTarget;
    texture._asset->HasLevels = false;
    // Neither side may be below one pixel, so {0, 720} becomes {1, 720}.
    texture._asset->TargetSize = glm::max(size, 1);
    return texture;
}

void Texture::DiscardPixels() const
{
    if (_asset && _asset->Type == TextureAsset::Kind::RenderTarget) {
        _asset->IsDiscarded = true;
    }
}

}  // namespace engine
