#include "game/art/effects/lava_stream.h"

#include <array>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/liquids.h"

namespace game::art {
namespace {

using namespace engine;

/// Cells about as wide as the stream, drifting down it at about the speed of the lava's fall.
constexpr float kFineness = 26;
constexpr float kFallDrift = 1.6f;
/// The stream runs a little hotter than lava that lies still.
constexpr Surface kHotLava{kWhite, 0, 0, 0.4f};
constexpr Color kHaze = colors::kLavaOrange.WithAlpha(0.6f);
constexpr Color kSplashLight = Rgb(0xFFB040).WithAlpha(0.9f);
/// Sizes of the lights, in radii of the stream.
constexpr float kHazeSize = 6;
constexpr float kSplashSize = 9;
constexpr float kSplashPulsesPerSecond = 3;
constexpr float kSplashesApart = 0.22f;
constexpr float kSplashScale = 0.3f;
constexpr float kSteamScale = 0.35f;
/// Where along the stream the haze lights hang, from its top to its end.
constexpr std::array kHazePlaces{0.15f, 0.45f, 0.8f};

/// Keeps the lights, the steam and the sparks where the stream is, and out of sight while it pours nothing.
class LavaStreamGlow : public Component {
public:
    Ref<StreamRenderer> Stream;
    std::array<Ref<SpriteRenderer>, kHazePlaces.size()> Haze;
    Ref<SpriteRenderer> Splash;
    Ref<engine::Node> Steam;

private:
    void OnLateUpdate() override
    {
        const std::vector<Vec3>& spine = Stream->Spine();
        const bool isShown = Stream->IsEnabled() && !spine.empty();
        for (std::size_t i = 0; i < Haze.size(); ++i) {
            Haze[i]->SetEnabled(isShown);
            if (isShown) {
                const float place = kHazePlaces[i] * static_cast<float>(spine.size() - 1);
                Haze[i]->Node().SetPosition(spine[static_cast<std::size_t>(place)]);
            }
        }
        const std::optional<Vec3> landing = isShown ? Stream->Landing() : std::nullopt;
        Splash->SetEnabled(landing.has_value());
        Steam->SetActive(landing.has_value());
        if (!landing) {
            return;
        }
        _pulse = Wrap(_pulse + Time::Delta() * kSplashPulsesPerSecond, 1);
        const float swell = 1 + 0.15f * SinDegrees(360 * _pulse);
        Splash->Node().SetPosition(*landing + kUp * Stream->Radius);
        Splash->Size = Vec2(Stream->Radius * kSplashSize * swell * (0.4f + 0.6f * Stream->Flow()));
        Steam->SetPosition(*landing);
        _untilSplash -= Time::Delta();
        if (_untilSplash <= 0) {
            _untilSplash = kSplashesApart;
            PlayEffect(Node(), Effect::LavaSplash, *landing, {.Scale = kSplashScale});
        }
    }

    float _pulse = 0;
    float _untilSplash = 0;
};

}  // namespace

StreamRenderer& AddLavaStream(Node& parent, Node& spout, float radius)
{
    StreamRenderer& stream = AddStream(parent, spout);
    stream.Radius = radius;
    stream.Paint = kHotLava;
    stream.Material = LavaMaterial(kFineness);
    stream.Material.Scroll = {0, kFallDrift};
    stream.Material.CastsShadow = false;

    auto& glow = stream.Node().Add<LavaStreamGlow>();
    glow.Stream = stream;
    for (Ref<SpriteRenderer>& haze : glow.Haze) {
        haze = AddGlow(stream.Node(), Vec3(0), radius * kHazeSize, kHaze);
    }
    glow.Splash = AddGlow(stream.Node(), Vec3(0), radius * kSplashSize, kSplashLight);
    glow.Steam = AddEffect(stream.Node(), Effect::RisingSmoke, Vec3(0), {.Scale = kSteamScale}).Node();
    return stream;
}

}  // namespace game::art
