/*
 * Builds a halo under the board, with its controller, model, glow and sparkle trail, and gives
 * each ring colour its paint. While the game runs, HoverGlow reads from the controller whether the
 * halo is selected and eases one strength between 0 and 1. The glow's alpha and the model's swell
 * both come from that strength, while the trail switches at once.
 */
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/minigames/halo_stack/scene/pieces.h"

namespace game::halo_stack {
namespace {

using namespace engine;

/// Lit a little from within, so that each colour reads clear even on the shaded side.
constexpr float kRingGlow = 0.3f;
constexpr float kRingShine = 0.55f;
constexpr float kHoverGlowSize = 2.2f;
constexpr float kHoverGlowAlpha = 1;
constexpr float kGlowResponse = 12;
constexpr float kLiftedSwell = 1.15f;
constexpr float kTrailScale = 0.7f;

Mesh RingMesh(RingColors color)
{
    return Mesh::Named("halo ring " + std::to_string(static_cast<int>(color)), [color] {
        return shapes::Ring(kRingRadius, kRingThickness, {ColorOf(color), kRingShine, 0, kRingGlow}, 32, 10);
    });
}

/// Lights a halo's glow and swells it a little while it is lifted, and lets both fade as it lands.
class HoverGlow : public Component {
public:
    Ref<RingController> Ring;
    Ref<SpriteRenderer> Glow;
    Ref<engine::Node> Model;
    Ref<engine::Node> Trail;
    Color Tint;

private:
    void OnUpdate() override
    {
        const float target = Ring->IsSelected() ? 1.0f : 0.0f;
        // Covers a share of the remaining way each frame: at 60 frames a second the share is 0.2,
        // so the strength runs 0, 0.2, 0.36. The cap at 1 keeps a frame longer than a twelfth of a
        // second from overshooting.
        _strength = Lerp(_strength, target, glm::min(1.0f, kGlowResponse * Time::Delta()));
        Glow->Tint = Tint.WithAlpha(kHoverGlowAlpha * _strength);
        // The easing only creeps towards 0, so a small threshold decides when the sprite is
        // switched off.
        Glow->SetEnabled(_strength > 0.01f);
        // Only the model is scaled, so the root, the glow and the trail keep their size.
        Model->SetLocalScale(Vec3(Lerp(1.0f, kLiftedSwell, _strength)));
        Trail->SetActive(Ring->IsSelected());
    }

    float _strength = 0;
};

}  // namespace

Color ColorOf(RingColors color)
{
    switch (color) {
        case RingColors::Pink: return art::colors::kPink;
        case RingColors::Green: return art::colors::kLeaf;
        case RingColors::Red: return art::colors::kRuby;
        case RingColors::Orange: return art::colors::kOrange;
        case RingColors::Yellow: return art::colors::kLemon;
        case RingColors::Blue: return art::colors::kAqua;
        case RingColors::None: break;
    }
    // None ends up here, as would a number outside the enum.
    return kWhite;
}

RingController& AddRing(Node& board, RingColors color, Vec3 position)
{
    Node& root = board.AddChild("Halo", {position});
    Node& model = AddModel(root, "Ring", RingMesh(color), {}, {.Outline = 0.018f});
    auto& ring = root.Add<RingController>();
    ring.RingColor = color;
    auto& glow = root.Add<HoverGlow>();
    glow.Ring = ring;
    glow.Model = model;
    glow.Tint = ColorOf(color);
    // Starts transparent; HoverGlow sets the tint from then on.
    glow.Glow = art::AddGlow(root, Vec3(0), kHoverGlowSize, kTransparent);
    glow.Glow->Size = {kHoverGlowSize, kHoverGlowSize * 0.6f};
    glow.Trail = art::AddEffect(root, art::Effect::SparkleTrail, Vec3(0), {.Scale = kTrailScale}).Node();
    return ring;
}

}  // namespace game::halo_stack
