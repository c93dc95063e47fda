/*
 * Builds the computer's keyboard: one mesh for the casing with its dummy keys, and a live key for
 * each layout in the model. BuildKeys hands each layout to AddKey, which makes the node, its
 * collider and its button, and gives an animator the clips for a blink and for a wrong key. The
 * clips hold references to the parts in KeyRig, and move the cap, glow and arrow below the key's
 * node, not the node itself. The crew joins in from the wrong clip and from the button's handler.
 */
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/ui/icons.h"
#include "game/minigames/planet_keyboard/scene/pieces.h"

namespace game::planet_keyboard {

using namespace engine;

namespace {

/// Its top is at y = 0.
constexpr Vec3 kBoard{4.4f, 0.4f, 2.55f};
constexpr Vec3 kCap{1.22f, 0.6f, 1.2f};
constexpr float kKeySpacing = 1.36f;
constexpr float kKeyTravel = 0.2f;
constexpr float kSmallKeySpacing = 0.45f;
constexpr float kSmallRowZ = 0.92f;

constexpr float kBlinkSeconds = 1.8f;
constexpr float kWrongSeconds = 0.45f;
constexpr Color kUnlit = kWhite.WithAlpha(0);
constexpr Color kLit = kWhite.WithAlpha(0.28f);

/// The parts of a key that its clips move.
struct KeyRig {
    Node& Cap;
    MeshRenderer& Paint;
    Node& Glow;
    Node& Arrow;
};

MeshData Board(const Model& model)
{
    constexpr int kHalfRow = 4;
    constexpr int kHalfSpaceBar = 2;
    // A key of n units is n spacings wide less a gap of 0.06: 0.39 for one unit, and 2.19 for the
    // five of the space bar.
    const auto smallKey = [&model](int units) {
        return shapes::Box({kSmallKeySpacing * static_cast<float>(units) - 0.06f, 0.3f, 0.38f}, 0.08f, model.SmallKeys);
    };
    MeshData board;
    board.Add(shapes::Box(kBoard, 0.18f, model.Casing), {{0, -kBoard.y / 2, 0}});
    board.Add(shapes::Box(kBoard + Vec3(0.2f, -0.06f, 0.2f), 0.16f, model.Trim), {{0, -kBoard.y * 0.75f, 0}});
    board.Add(smallKey(2 * kHalfSpaceBar + 1), {{0, 0, -kSmallRowZ}});
    for (int column = -kHalfRow; column <= kHalfRow; ++column) {
        const float x = kSmallKeySpacing * static_cast<float>(column);
        board.Add(smallKey(1), {{x, 0, kSmallRowZ}});
        // The space bar takes columns -2 to 2 of this row, so only -4, -3, 3 and 4 get a key of
        // their own.
        if (glm::abs(column) > kHalfSpaceBar) {
            board.Add(smallKey(1), {{x, 0, -kSmallRowZ}});
        }
    }
    return board;
}

/// Points down at a key, and is seen only while that blinks.
Node& AddArrow(Node& key)
{
    const Sprite picture = art::ui::ArrowIcon(art::ui::Hue::Gold);
    Node& arrow = key.AddChild("Arrow", {.Position = {0, 0.9f, 0.75f}, .Scale = Vec3(0)});
    auto& sprite = arrow.AddChild("Picture", {.Euler = {62, 0, -90}}).Add<SpriteRenderer>();
    sprite.Picture = picture.Picture;
    sprite.Size = picture.Size / picture.Size.y * 0.8f;
    sprite.Order = 1;
    return arrow;
}

KeyRig AddRig(Node& key, const KeyLayout& layout)
{
    // White, and coloured by Tint, so that one mesh serves keys of every paint.
    const Mesh cap = Mesh::Named("key cap", [] { return shapes::Box(kCap, 0.2f, {kWhite, 0.45f, 0, 0.25f}); });
    Node& model = AddModel(key, "Cap", cap, {}, {.Tint = layout.Paint, .Flash = kUnlit, .Outline = 0.025f});
    AddModel(model, "Sign", SignMesh(layout.Picture), {{0, kCap.y / 2 + 0.02f, 0}, {90, 0, 0}, Vec3(0.82f)},
             {.CastsShadow = false});
    Node& glow = art::AddGlow(key, {0, 0.1f, 0.15f}, 3.2f, art::colors::kHolyLight).Node();
    return {model, model.Get<MeshRenderer>(), glow.SetLocalScale(0), AddArrow(key)};
}

/// Flashes and hops twice under the arrow.
Clip BlinkClip(const KeyRig& rig)
{
    const Keys<float> shown{{0, 0}, {0.2f, 1, Ease::OutBack}, {kBlinkSeconds - 0.2f, 1}, {kBlinkSeconds, 0}};
    // Two peaks, at 0.3 and 1.1 seconds, and back at rest by 1.6, just as the arrow and the glow
    // begin to shrink away.
    const auto twice = [](auto rest, auto peak) {
        return Keys<decltype(rest)>{{0, rest}, {0.3f, peak}, {0.8f, rest}, {1.1f, peak}, {1.6f, rest}};
    };
    return Clip(kBlinkSeconds)
        .Tint(rig.Paint, rig.Paint.Material.Flash, twice(kUnlit, kLit))
        .Scale(rig.Cap, twice(Vec3(1), Vec3(1.1f, 1.3f, 1.1f)))
        .Offset(rig.Arrow, twice(Vec3(0), Vec3(0, -0.1f, -0.25f)))
        .Scale(rig.Arrow, shown)
        .Scale(rig.Glow, shown);
}

/// Goes red and shakes its head.
Clip WrongClip(const KeyRig& rig, Crew& crew)
{
    const Color alarm = Rgb(0xF01838);
    return Clip(kWrongSeconds)
        .Tint(rig.Paint, rig.Paint.Material.Flash, {{0, alarm}, {0.25f, alarm}, {kWrongSeconds, alarm.WithAlpha(0)}})
        .Euler(rig.Cap, {{0, {}}, {0.07f, {0, 12, 0}}, {0.18f, {0, -12, 0}}, {0.3f, {0, 8, 0}}, {kWrongSeconds, {}}})
        .Event(0, [&crew] { crew.React(art::Move::Refuse); });
}

ComputerButton& AddKey(Node& board, const KeyLayout& layout, Crew& crew)
{
    // The socket is shifted back by `rest`, so the key sits at `place` on the board while its
    // local position is kPressedPlace plus the travel. At kPressedPlace it is 0.2 lower, at y =
    // -0.06 on the board.
    const Vec3 rest(ComputerButton::kPressedPlace + Vec2(0, kKeyTravel), 0);
    const Vec3 place(layout.Column * kKeySpacing, 0.14f, 0);
    Node& key = board.AddChild("Socket", {place - rest}).AddChild("Key", {rest});
    // As wide as the spacing, so keys one column apart leave no gap between them. It belongs to
    // the key and not to the cap, so a hop or a shake does not move it.
    key.Add<BoxCollider>(Vec3(kKeySpacing, kCap.y, 1.6f));
    key.Add<InputEventHandler>();

    const KeyRig rig = AddRig(key, layout);
    Animator& animator = key.Add<Animator>();
    animator.AddState("Idle", Clip())
        .AddTriggeredState("Correct", BlinkClip(rig), "Idle")
        .AddTriggeredState("Wrong", WrongClip(rig, crew), "Idle");

    ComputerButton& button = key.Add<ComputerButton>();
    button.OnPressed.Add(&button, [&animator, &key, &crew] {
        // A trigger still waiting could start the blink again after Idle, so it is cleared first.
        animator.ResetTrigger("Correct");
        animator.Play("Idle");
        art::PlayEffect(crew.Node(), art::Effect::Sparkles, key.ToWorld({0, kCap.y, 0}));
        crew.React(art::Move::Jump);
    });
    return button;
}

}  // namespace

void BuildKeys(Keyboard& keyboard, const Model& model, Crew& crew)
{
    const std::string name = model.IsHeaven ? "heaven keyboard" : "hell keyboard";
    AddModel(keyboard.Node(), "Board", Mesh::Named(name, [model] { return Board(model); }));
    for (const KeyLayout& layout : model.Keys) {
        keyboard.ComputerButtons.emplace_back(AddKey(keyboard.Node(), layout, crew));
    }
}

}  // namespace game::planet_keyboard
