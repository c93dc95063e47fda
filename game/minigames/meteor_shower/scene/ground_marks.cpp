#include "engine/motion/tween.h"
#include "game/art/effects/glow.h"
#include "game/minigames/meteor_shower/scene/meteor_meshes.h"
#include "game/minigames/meteor_shower/scene/pieces.h"

namespace game::meteor_shower {
namespace {

/// Just over the clouds, so that the floor's lumps do not swallow it.
constexpr float kLift = 0.06f;
constexpr float kMarkerSize = 1.5f;
constexpr float kPulse = 1.18f;
constexpr float kPulseSeconds = 0.45f;
constexpr engine::Color kMarkerGlow = engine::Rgb(0xFF4030, 0.45f);

}  // namespace

engine::Node& AddMarker(engine::Node& parent, engine::Vec3 at)
{
    engine::Node& marker = parent.AddChild("Marker", {.Position = at});
    engine::Node& ring =
        engine::AddModel(marker, "Ring", MarkerMesh(), {.Position = {0, kLift, 0}, .Scale = engine::Vec3(kMarkerSize)},
                         {.Shade = engine::Shading::Unlit, .CastsShadow = false});
    art::AddGlow(marker, {0, kLift * 2, 0}, kMarkerSize * 1.6f, kMarkerGlow);
    engine::Tween::Scale(ring, engine::Vec3(kMarkerSize * kPulse), kPulseSeconds)
        .Eased(engine::Ease::InOutSine)
        .PingPong();
    return marker;
}

engine::Node& AddCrater(engine::Node& parent, engine::Vec3 at)
{
    engine::Node& crater = engine::AddModel(parent, "Crater", CraterMesh(), {.Position = at, .Scale = engine::Vec3(0)});
    crater.SetActive(false);
    return crater;
}

}  // namespace game::meteor_shower
