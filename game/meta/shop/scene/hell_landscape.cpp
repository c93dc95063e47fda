#include "engine/render/mesh_renderer.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"
#include "game/meta/shop/scene/scene_parts.h"
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

/// Plots nearer to each other than this are neighbours.
constexpr float kLongestBridge = 6.5f;
constexpr float kShore = 11;
constexpr float kSkyline = 29;
constexpr std::array kBraziers{Vec3(7.4f, 0.3f, 0), Vec3(6.9f, 0.1f, -11), Vec3(7.6f, 0.5f, 11), Vec3(4, 0.6f, 16.4f)};
/// Beyond the cliffs, where only a wide pan looks: x, height, z and radius.
constexpr std::array kSkerries{Vec4(17, 1.2f, -6, 1.6f), Vec4(21, 2.4f, 3, 2.2f), Vec4(17.5f, 0.6f, 11, 1.3f),
                               Vec4(23, 3, 19, 2.4f)};
/// The cliffs and the braziers' isles stand off to the sides, where their bevels and cracks are a pixel or two in any
/// view but a close one.
constexpr float kPlainBelow = 0.03f;
/// Cooler than the lava of the levels, so that the wares are the brightest things here.
constexpr std::array kEmbers{Rgb(0x600C24), Rgb(0xA01824), Rgb(0xE84C10), Rgb(0xFFB038)};

/// A gangway of planks along z.
MeshData Bridge()
{
    MeshData bridge;
    for (int i = -2; i <= 2; ++i) {
        const auto step = static_cast<float>(i);
        bridge.Add(Block({0.85f, 0.1f, 0.34f}, surfaces::kWood),
                   {{0, 0.06f - 0.03f * step * step, step * 0.39f}, {step * 7, 0, 0}});
    }
    return bridge;
}

/// Joins each plot to the neighbours in the row behind it.
void AddBridges(Node& landscape)
{
    for (const Offer& near : kOffers) {
        for (const Offer& far : kOffers) {
            const Vec3 span = far.Place - near.Place;
            if (span.z > 0 && glm::length(span) < kLongestBridge) {
                AddModel(landscape, "Bridge", Mesh::Named("shop bridge", Bridge),
                         {near.Place + span / 2.0f, ToEuler(LookRotation(span))}, {.CastsShadow = false});
            }
        }
    }
}

}  // namespace

void AddHellLandscape(Node& landscape)
{
    Material& lava = art::AddLavaSea(landscape).Get<MeshRenderer>().Material;
    lava = art::LavaMaterial(0.7f);
    lava.Ramp = kEmbers;
    int variant = 0;
    for (const Offer& offer : kOffers) {
        art::AddRock(landscape, offer.Place, kPlotRadius + 0.6f, variant++);
    }
    AddBridges(landscape);
    art::AddRockIsle(landscape, kChestPlace, 1.6f, 2);
    art::AddRockIsle(landscape, kLandmarkPlace, 2.5f, 1);
    art::AddHellPortal(landscape, {.Position = kLandmarkPlace, .Scale = Vec3(1.4f)});

    const Vec3 mirror(-1, 1, 1);
    for (const Vec3& place : kBraziers) {
        for (const Vec3& top : {place, place * mirror}) {
            art::PlainFromAfar(art::AddRockIsle(landscape, top, 0.6f, variant++), kPlainBelow);
            AddFire(landscape, top, 1);
        }
    }
    for (const Vec4& skerry : kSkerries) {
        art::AddRockIsle(landscape, Vec3(skerry), skerry.w, variant++);
        art::AddRockIsle(landscape, Vec3(skerry) * mirror, skerry.w, variant++);
    }
    const Vec3 near(kShore - 1.5f, 0, -21);
    const Vec3 far(kShore, 0, 23);
    art::PlainFromAfar(art::AddCliff(landscape, near, far, 2), kPlainBelow);
    art::PlainFromAfar(art::AddCliff(landscape, far * mirror, near * mirror, 2), kPlainBelow);
    art::AddSpires(landscape, {-34, 0, kSkyline}, {34, 0, kSkyline});
    art::AddEmbers(landscape, {0, 1.5f, 0}, {22, 3, 30}, 60);
}

}  // namespace game::shop
