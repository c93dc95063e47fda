/*
 * Builds the dais and stands one figure on it for each row of a constant table, collecting the
 * figures in the Villagers component that later makes them react.
 */
#include <array>

#include "game/art/characters/figure.h"
#include "game/art/scenery/marble.h"
#include "game/minigames/meteor_shower/scene/pieces.h"

namespace game::meteor_shower {
namespace {

using engine::Vec3;

constexpr float kDaisRadius = 1.55f;
constexpr float kParentScale = 0.95f;
constexpr float kChildScale = 0.7f;

/// Who stands where on the dais, and how big.
struct Member {
    int Look = 0;
    Vec3 Offset{0};
    float Scale = 1;
};

// Each row gives a look, an offset from kFamilySpot and a scale. The child stands at z -5.4 and
// the parents at -4.9, so the child is nearer to a camera that looks along +z.
constexpr std::array<Member, 3> kMembers{
    {{0, {-0.8f, 0, 0.1f}, kParentScale}, {2, {0.8f, 0, 0.1f}, kParentScale}, {1, {0, 0, -0.4f}, kChildScale}}};

}  // namespace

Villagers& AddFamily(engine::Node& parent)
{
    art::AddDais(parent, kFamilySpot, kDaisRadius);
    engine::Node& node = parent.AddChild("Family");
    Villagers& villagers = node.Add<Villagers>();
    for (const Member& member : kMembers) {
        art::Look look = art::AngelLook(member.Look);
        look.Mood = art::Expression::Surprised;
        art::Figure& angel = art::AddFigure(node, look,
                                            {.Position = kFamilySpot + member.Offset + engine::kUp * art::kDaisHeight,
                                             .Euler = art::kFacingCamera,
                                             .Scale = Vec3(member.Scale)});
        // The order of the table becomes the order in which Applaud hands out its turns.
        villagers.Family.emplace_back(angel);
    }
    return villagers;
}

}  // namespace game::meteor_shower
