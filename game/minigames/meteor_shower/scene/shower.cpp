/*
 * Fills a level with one variant's meteors, giving each a marker and a crater at its landing point
 * and tying them together through the meteor's events. A break plays effects where the meteor is
 * at that moment; a landing swaps the marker for the crater and makes the family flinch. The
 * callbacks hold plain references to the level, marker and crater, so these must live for as long
 * as the meteor can raise its events.
 */
#include "engine/motion/tween.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/minigames/meteor_shower/scene/pieces.h"

namespace game::meteor_shower {
namespace {

using engine::Node;

constexpr float kCraterSeconds = 0.35f;
constexpr art::EffectOptions kFlash{.Scale = 1.6f, .Tint = art::colors::kPaleGold};
constexpr art::EffectOptions kSparks{.Scale = 1.2f, .Tint = art::colors::kOrange};
constexpr art::EffectOptions kBlast{.Scale = 1.4f};
constexpr art::EffectOptions kDust{.Scale = 1.1f, .Tint = art::colors::kLavaOrange};

/// A flash and sparks where the meteor broke.
void ShowBreaking(Node& level, const MeteorShowerMeteors& meteor)
{
    art::PlayEffect(level, art::Effect::Hit, meteor.Node().Position(), kFlash);
    art::PlayEffect(level, art::Effect::Sparkles, meteor.Node().Position(), kSparks);
}

/// The marker gives way to a crater, smoke and a ring of dust, and the family ducks.
void ShowLanding(Node& level, Node& marker, Node& crater, Villagers& family)
{
    marker.SetActive(false);
    crater.SetActive(true);
    // AddCrater leaves the crater at scale 0, so it has to be grown as well as activated. OutBack
    // carries it briefly past full size before it settles.
    engine::Tween::Scale(crater, engine::Vec3(1), kCraterSeconds).Eased(engine::Ease::OutBack);
    art::PlayEffect(level, art::Effect::Smoke, crater.Position(), kBlast);
    art::PlayEffect(level, art::Effect::Shockwave, crater.Position(), kDust);
    family.Flinch();
}

}  // namespace

MeteorShowerLevelData& BuildShower(Node& level, const ShowerLayout& layout, const ShowerStage& stage)
{
    auto& data = level.Add<MeteorShowerLevelData>();
    data.Earth = level.AddChild("Earth");
    for (const MeteorLayout& each : layout) {
        // The layout gives a point on the floor, whose y becomes z in the scene: (1, 2) lands at
        // (1, 0, 2).
        const engine::Vec3 landing{each.Landing.x, 0, each.Landing.y};
        Node& marker = AddMarker(*data.Earth, landing);
        Node& crater = AddCrater(*data.Earth, landing);
        MeteorShowerMeteors& meteor = AddMeteor(level, each, marker, *stage.Camera);
        meteor.Popped.Add(&meteor, [&level](MeteorShowerMeteors& broken) { ShowBreaking(level, broken); });
        // The family's Ref is copied into the callback, because stage is only borrowed for the
        // length of this call.
        meteor.Crashed.Add(&meteor, [&level, &marker, &crater, family = stage.Family](MeteorShowerMeteors&) {
            ShowLanding(level, marker, crater, *family);
        });
        data.MeteorList.emplace_back(meteor);
    }
    return data;
}

}  // namespace game::meteor_shower
