/*
 * Places the village from two constant tables under one node: each shrine is a column on a small
 * puff of cloud, and each cottage is a larger puff.
 */
#include <array>

#include "game/art/scenery/clouds.h"
#include "game/art/scenery/marble.h"
#include "game/minigames/meteor_shower/scene/pieces.h"

namespace game::meteor_shower {
namespace {

using engine::Vec3;

/// A little domed shrine of the village on a puff of cloud. Low enough that none reaches the HUD's band.
struct Shrine {
    Vec3 Foot{0};
    float Height = 1;
    float Scale = 1;
    // Handed to AddPuff in the same place as a cottage's Variant. The six shrines use 0 to 5, so
    // no two of them share a value.
    int Cloud = 0;
};

constexpr float kPuffScale = 0.45f;
// The feet lie between z 0.6 and 6.2, beyond the family at z -5 for a camera that looks along +z.
constexpr std::array<Shrine, 6> kShrines{{{{-2.5f, 0, 5.5f}, 1.4f, 0.8f, 0},
                                          {{2.6f, 0, 6.2f}, 1.5f, 0.8f, 1},
                                          {{-1.1f, 0, 3.6f}, 0.8f, 0.6f, 2},
                                          {{1.3f, 0, 1.4f}, 0.7f, 0.55f, 3},
                                          {{-2.4f, 0, 0.6f}, 0.7f, 0.55f, 4},
                                          {{2.9f, 0, 3.4f}, 0.9f, 0.6f, 5}}};

/// Cottages of cloud about the village.
struct Cottage {
    Vec3 At{0};
    float Scale = 1;
    int Variant = 0;
};

constexpr std::array<Cottage, 3> kCottages{
    {{{-3.4f, 0, 1.8f}, 0.55f, 1}, {{3.5f, 0, 2.6f}, 0.6f, 2}, {{0.3f, 0, 7.5f}, 0.7f, 3}}};

}  // namespace

void AddVillage(engine::Node& parent)
{
    engine::Node& village = parent.AddChild("Village");
    for (const Shrine& shrine : kShrines) {
        // The cloud sits a little below and behind the foot: the first shrine's is at (-2.5,
        // -0.15, 5.75). It keeps one size for all shrines, whatever their own scale.
        art::AddPuff(village, shrine.Foot + Vec3(0, -0.15f, 0.25f), kPuffScale, shrine.Cloud);
        art::AddColumn(village, shrine.Foot, shrine.Height, shrine.Scale);
    }
    for (const Cottage& cottage : kCottages) {
        art::AddPuff(village, cottage.At, cottage.Scale, cottage.Variant);
    }
}

}  // namespace game::meteor_shower
