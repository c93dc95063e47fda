#include "engine/motion/tween.h"
#include "game/art/effects/effects.h"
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
/// The cloud floor's quilting stands this high over y = 0, and would bury a crater's rim.
constexpr float kCraterLift = 0.4f;
constexpr float kCraterSize = 1.3f;
constexpr float kSmokeScale = 0.55f;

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
    engine::Node& crater =
        parent.AddChild("Crater", {.Position = at + engine::kUp * kCraterLift, .Scale = engine::Vec3(0)});
    // A lathe's faces look away from its axis, as a vase's do; the hollow's inner slope looks towards it.
    engine::AddModel(crater, "Hollow", CraterMesh(), {.Scale = engine::Vec3(kCraterSize)}, {.IsDoubleSided = true});
    art::AddEffect(crater, art::Effect::RisingSmoke, engine::Vec3(0), {.Scale = kSmokeScale});
    crater.SetActive(false);
    return crater;
}

}  // namespace game::meteor_shower
