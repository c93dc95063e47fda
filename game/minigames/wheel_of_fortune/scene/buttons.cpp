/*
 * Builds the three push buttons of a wheel level from a ButtonLook each. AddButton puts the
 * collider and the Wheel3DButton on an outer node and all that is seen on a child called Body,
 * which the clips from AddClips scale. The manager later adds its own handlers to the same
 * OnTurnClicked that answers the touch here.
 */
#include <string>

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/text_styles.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/wheel_of_fortune/scene/pieces.h"

namespace game::wheel_of_fortune {

using namespace engine;

namespace {

namespace colors = art::colors;

/// What one button looks like, and where it floats.
struct ButtonLook {
    std::string Name;
    std::string Label;
    // In the space of the level's node.
    Vec3 Place{0};
    Vec3 Size{2, 0.7f, 0.36f};
    Color Paint = colors::kLeaf;
    float TextSize = 0.4f;
    bool HasVideoIcon = false;
};

// Below the wheel, the spin button where the mega spin's takes its place, and "no thanks" under that.
constexpr Vec3 kSpinPlace{0.6f, 0.85f, -10.8f};
constexpr Vec3 kNoThanksPlace{0.6f, 0.25f, -11.2f};

constexpr float kBreathSeconds = 1.4f;
constexpr float kEnableSeconds = 0.35f;
constexpr float kDisableSeconds = 0.25f;
constexpr float kClickSeconds = 0.3f;

MeshData Pill(Vec3 size)
{
    MeshData pill;
    // Left white because AddButton gives the pill its paint as a tint.
    pill.Add(shapes::Box(size, size.y * 0.45f, art::Glossy(kWhite)));
    // A darker lip below the face, as the buttons of the screens have.
    pill.Add(shapes::Box(size + Vec3(0.08f, 0.08f, -0.1f), size.y * 0.45f, art::Glossy(Rgb(0xB8B0D8))),
             {.Position = {0, -0.06f, 0.08f}});
    return pill;
}

// The clips move the body and not the button's node, so the collider keeps its size while the pill
// breathes, grows or squashes. The states take their names from the button's fields at this
// moment; a name changed afterwards finds no state, and PlayAnimationNamed then skips straight to
// its callback.
void AddClips(Wheel3DButton& button, Node& body)
{
    Animator& animator = button.Node().Add<Animator>();
    animator
        .AddState(
            "Idle",
            Clip(kBreathSeconds)
                .Loop()
                .Scale(body, Keys<Vec3>{{0, Vec3(1)}, {kBreathSeconds / 2, Vec3(1.05f)}, {kBreathSeconds, Vec3(1)}}))
        .AddTriggeredState(
            button.EnableName,
            Clip(kEnableSeconds)
                .Scale(body, Keys<Vec3>{{0, Vec3(0)}, {kEnableSeconds * 0.7f, Vec3(1.12f)}, {kEnableSeconds, Vec3(1)}}),
            "Idle")
        .AddTriggeredState(
            button.DisableName,
            Clip(kDisableSeconds).Scale(body, Keys<Vec3>{{0, Vec3(1)}, {kDisableSeconds, Vec3(0), Ease::InBack}}))
        .AddTriggeredState(
            button.OnClickAnimName,
            Clip(kClickSeconds)
                .Scale(body,
                       Keys<Vec3>{{0, Vec3(1)}, {0.08f, {1.15f, 0.78f, 1}}, {kClickSeconds, Vec3(1), Ease::OutBack}}),
            "Idle");
    button.Animator = animator;
}

Wheel3DButton& AddButton(Node& level, const ButtonLook& look, const Twin& twin)
{
    Node& node = level.AddChild(look.Name, {.Position = look.Place});
    // Reaches 0.1 past the pill on each side, to be kinder to a finger.
    node.Add<BoxCollider>(look.Size + Vec3(0.2f, 0.2f, 0));
    node.Add<InputEventHandler>();
    Wheel3DButton& button = node.Add<Wheel3DButton>();

    Node& body = node.AddChild("Body");
    // The name holds the width alone. The three looks below differ in width; one that repeats a
    // width should repeat the height and depth too.
    const std::string mesh = "wheel button " + std::to_string(look.Size.x);
    AddModel(body, "Pill", Mesh::Named(mesh, [size = look.Size] { return Pill(size); }), {},
             {.Tint = look.Paint, .Outline = 0.02f});
    // An icon claims a strip as wide as the pill is high, and the label moves right by half of it.
    // For the mega button that is 0.8 of 2.2: the label is centred at 0.4 in a box 1.1 wide, and
    // the icon at -0.5.
    const float iconSpace = look.HasVideoIcon ? look.Size.y : 0;
    auto& label =
        body.AddChild("Label", {.Position = {iconSpace / 2, 0.02f, -look.Size.z / 2 - 0.03f}}).Add<TextRenderer>();
    label.Text = look.Label;
    label.Box = {look.Size.x - iconSpace - 0.3f, look.Size.y * 0.8f};
    label.Style = art::ui::CaptionStyle(twin.Ink, look.TextSize);
    if (look.HasVideoIcon) {
        const Sprite icon = art::ui::VideoIcon();
        auto& sprite =
            body.AddChild("Video",
                          {.Position = {-look.Size.x / 2 + iconSpace * 0.75f, 0.02f, -look.Size.z / 2 - 0.03f}})
                .Add<SpriteRenderer>();
        sprite.Picture = icon.Picture;
        // Dividing by the icon's own height keeps its proportions and makes it three quarters as
        // high as the pill, 0.6 on one of 0.8.
        sprite.Size = icon.Size / icon.Size.y * look.Size.y * 0.75f;
    }
    AddClips(button, body);
    // Every touch answers at once, also one that comes while the wheel is busy and asks for nothing.
    button.OnTurnClicked.Add(&button, [&button, &level] {
        button.ButtonClicked();
        art::PlayEffect(level, art::Effect::Sparkles, button.Node().ToWorld({0, 0, -0.4f}), {.Scale = 0.7f});
    });
    return button;
}

}  // namespace

// The spin button and the mega button share one place, so they must not be shown together for
// long: the manager hides the mega button at the start and brings it in once the free wheel has
// gone.
void AddButtons(Node& level, WheelOfFortuneLevelManager& wheels, const Twin& twin)
{
    wheels.turnButton =
        AddButton(level, {"TurnButton", "SPIN!", kSpinPlace, {1.9f, 0.8f, 0.4f}, colors::kLeaf, 0.5f}, twin);
    wheels.rewardedButton = AddButton(
        level, {"RewardedButton", "MEGA SPIN", kSpinPlace, {2.2f, 0.8f, 0.4f}, colors::kOrange, 0.42f, true}, twin);
    wheels.noThanksButton = AddButton(
        level, {"NoThanksButton", "No thanks", kNoThanksPlace, {1.6f, 0.5f, 0.3f}, Rgb(0x9C8CD8), 0.28f}, twin);
}

}  // namespace game::wheel_of_fortune
