#include "engine/render/mesh_renderer.h"
#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"
#include "game/art/characters/vanish.h"
#include "game/minigames/border_gate/rules/queue_controller.h"
#include "game/minigames/border_gate/scene/pieces.h"
#include "game/minigames/border_gate/scene/secret_meshes.h"

namespace game::border_gate {
namespace {

using art::Move;
using engine::Node;
using engine::Vec3;

constexpr Vec3 kFirstSteps{0.6f, 0, 1.4f};
constexpr float kWingSpread = 110;
/// The middle of the chest, from the feet, and a little in front of the back, so the scanner finds it there.
constexpr Vec3 kChest{0, 0.72f, 0};
constexpr float kSecretScale = 1.2f;
constexpr float kCoarserHeadBelow = 0.09f;
/// The examined soul's head already stands about this high on the screen.
constexpr float kVanishBelow = 0.55f;
/// They cover ten units in well under a second, so they must shrink away within a few frames.
constexpr float kVanishSeconds = 0.04f;
/// Their cheer moves only the body, and the tallest of them start just below the band: any rise of the node is the
/// flight.
constexpr float kLeastRise = 0.02f;

void AddFates(BorderHeavenCharacter& soul, const art::Figure& figure)
{
    const art::Wings& wings = art::AddWings(*figure.Back, art::WingStyle::Feathered);
    soul.Wing1 = art::Rehinge(*wings.Right, kWingSpread);
    soul.Wing2 = art::Rehinge(*wings.Left, -kWingSpread);
    soul.WingParent = wings.Node().SetLocalScale(0);
    soul.Halo = art::AddHalo(*figure.HeadTop).SetLocalScale(0);

    const art::Horns horns = art::AddHorns(*figure.HeadTop);
    soul.Horn1 = horns.Left.SetLocalScale(0);
    soul.Horn2 = horns.Right.SetLocalScale(0);
}

/// Seen only through the scanner's lens, over the body that hides it.
Node& AddSecret(Node& soul, const SoulLayout& layout)
{
    engine::Material look{.Shade = engine::Shading::Unlit, .CastsShadow = false};
    look.Masking = engine::Masking::DrawnInside;
    look.Mask = kLensMask;
    // The figure faces the camera, so its own x runs the other way to the screen's.
    const Vec3 place = kChest + Vec3(-layout.Across, layout.Up, 0);
    Node& secret = engine::AddModel(soul, NameOf(layout.Hidden), SecretMesh(layout.Hidden),
                                    {.Position = place, .Scale = Vec3(kSecretScale)}, look);
    return secret.SetActive(false);
}

BorderHeavenCharacter& AddSoul(Node& level, const SoulLayout& layout, Vec3 position, BorderHeavenController& controller)
{
    art::Figure& figure =
        art::AddFigure(level, art::SoulLook(layout.Look), {.Position = position, .Euler = art::kFacingCamera});
    figure.On("Walk", Move::Walk)
        .On("HeavenCorrect", Move::Rise)
        .On("HeavenWrong", Move::Laugh)
        .On("HellCorrect", Move::Cower)
        .On("HellWrong", Move::Cry);
    figure.CoarserHeadBelow(kCoarserHeadBelow);

    BorderHeavenCharacter& soul = figure.Node().Add<BorderHeavenCharacter>();
    soul.TextBalloonIndex = layout.Balloon;
    soul.IsHeavenCharacter = IsHeavenly(layout.Hidden);
    soul.CharacterAnimator = figure.Animator;
    soul.Controller = controller;
    soul.XrayObjects.emplace_back(AddSecret(figure.Node(), layout));
    AddFates(soul, figure);
    // The saved rise so fast towards the HUD's title and money that they must go in sparkles as soon as they are off.
    art::VanishBeforeBand& vanish = figure.Node().Add<art::VanishBeforeBand>();
    vanish.Below = kVanishBelow;
    vanish.ShrinkSeconds = kVanishSeconds;
    vanish.LeastRise = kLeastRise;
    return soul;
}

}  // namespace

BorderHeavenLevel& BuildQueue(Node& root, const QueueLayout& layout, BorderHeavenController& controller)
{
    BorderHeavenLevel& level = root.Add<BorderHeavenLevel>();
    const QueueController& queue = *controller.QueueController;
    for (std::size_t place = 0; place < layout.size(); ++place) {
        const Vec3 point = queue.QueuePoints.at(place)->Position();
        level.Characters.emplace_back(AddSoul(root, layout[place], point + kFirstSteps, controller));
    }
    return level;
}

}  // namespace game::border_gate
