/*
 * Builds the vending machine from generated meshes and wires up its animation. AddMachine hangs
 * all that is seen on a Cabinet node and leaves the slot's trigger and the two slot points on the
 * machine node above it. Cabinet and Faces make the two big meshes from one set of layout
 * constants, so a screen, its rim and its text move together. DefineClips runs last, because it
 * reads tints and positions from the finished parts and ties them to the triggers that the manager
 * class names.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/vending_machine/rules/machine_slot.h"
#include "game/minigames/vending_machine/scene/pieces.h"

namespace game::vending_machine {
namespace {

using namespace engine;
using Manager = AutomatShoppingMiniGameManager;

constexpr Vec3 kCabinet{2.8f, 4.0f, 1.5f};
constexpr float kPlinth = 0.32f;
/// The front face, in the machine's own space: the camera looks at -z.
constexpr float kFront = -kCabinet.z / 2;
constexpr Vec3 kWindowCentre{0, 2.8f, kFront};
constexpr Vec2 kWindow{2.2f, 1.4f};
constexpr Vec3 kPriceCentre{0, 3.9f, kFront - 0.1f};
constexpr Vec2 kPriceScreen{2.0f, 0.6f};
// Slot and counter share a row with little to spare: the slot's rim ends at x = -0.38 + 0.775 =
// 0.395 and the counter's begins at 0.85 - 0.44 = 0.41. Widening either makes them overlap.
constexpr Vec3 kSlotCentre{-0.38f, 1.62f, kFront - 0.07f};
constexpr Vec2 kSlit{1.25f, 0.12f};
constexpr Vec3 kCountCentre{0.85f, 1.62f, kFront - 0.1f};
constexpr Vec2 kCountScreen{0.72f, 0.46f};
constexpr Vec3 kTrayCentre{0, 0.78f, kFront};
constexpr Vec2 kTray{1.9f, 0.5f};
/// Where a carried note counts as in the slot: from before the front face to inside, around the carrying plane.
constexpr Vec3 kSlotReach{2.4f, 1.3f, 1.4f};
// The depth is -0.75 - 0.45 = -1.2, nearer the camera than the window pane at -0.82.
constexpr Vec3 kShelfPlace{0, 2.35f, kFront - 0.45f};

constexpr Color kPearl = Rgb(0xF6F2FF);
constexpr Color kScreenInk = Rgb(0x1A1F5C);
constexpr Color kDisplay = Rgb(0xFFE766);
constexpr Color kGlass = Rgb(0x9FD8FF);
constexpr Color kFailure = Rgb(0xFF3040);

const Material kFlat{.CastsShadow = false};

// Body, plinth, top and rims form one mesh under one renderer, so the failure clip's flash reaches
// them all. The screens are a separate model and stay out of it.
MeshData Cabinet()
{
    MeshData cabinet = shapes::Box(kCabinet, 0.28f, art::Glossy(kPearl));
    // The box is centred on the origin, so it rises by 2.0 + 0.32 to stand on the plinth and end
    // at 4.32. This has to precede the Add calls, whose parts are given in final places.
    cabinet.Edit([](Vertex& vertex) { vertex.Position.y += kCabinet.y / 2 + kPlinth; });
    cabinet.Add(shapes::Box({kCabinet.x + 0.3f, kPlinth, kCabinet.z + 0.3f}, 0.1f, art::surfaces::kGold),
                {{0, kPlinth / 2, 0}});
    cabinet.Add(shapes::Box({kCabinet.x + 0.16f, 0.16f, kCabinet.z + 0.16f}, 0.07f, art::surfaces::kGold),
                {{0, kPlinth + kCabinet.y, 0}});
    // Gold rims round the window, the display and the tray.
    cabinet.Add(shapes::Box({kWindow.x + 0.24f, kWindow.y + 0.24f, 0.1f}, 0.05f, art::surfaces::kGold),
                {kWindowCentre + Vec3(0, 0, -0.01f)});
    // The rim sits behind its screen: its front lies 0.02 + 0.05 = 0.07 before the cabinet's face,
    // the screen's 0.1 + 0.02 = 0.12. Without that step the gold would cover the display.
    cabinet.Add(shapes::Box({kPriceScreen.x + 0.2f, kPriceScreen.y + 0.2f, 0.1f}, 0.05f, art::surfaces::kGold),
                {kPriceCentre + Vec3(0, 0, 0.08f)});
    cabinet.Add(shapes::Box({kSlit.x + 0.3f, 0.46f, 0.14f}, 0.05f, art::surfaces::kGold),
                {kSlotCentre + Vec3(0, 0, 0.04f)});
    cabinet.Add(shapes::Box({kCountScreen.x + 0.16f, kCountScreen.y + 0.16f, 0.1f}, 0.05f, art::surfaces::kGold),
                {kCountCentre + Vec3(0, 0, 0.08f)});
    return cabinet.Add(shapes::Box({kTray.x + 0.24f, kTray.y + 0.24f, 0.1f}, 0.05f, art::surfaces::kGold),
                       {kTrayCentre + Vec3(0, 0, -0.01f)});
}

MeshData Faces()
{
    MeshData faces = shapes::Quad(kWindow, art::Glowing(kGlass, 0.55f)).Edit([](Vertex& vertex) {
        // The sign of y tells the upper corners from the lower ones only while the quad is centred
        // on the origin. Once moved it spans 2.1 to 3.5, and every corner would count as upper.
        vertex.Paint.Albedo = vertex.Position.y > 0 ? kGlass : art::colors::kHeavenBlue;
    });
    faces.Edit([](Vertex& vertex) { vertex.Position += kWindowCentre + Vec3(0, 0, -0.07f); });
    faces.Add(shapes::Box({kPriceScreen, 0.04f}, 0.02f, art::Glowing(kScreenInk, 0.4f)), {kPriceCentre});
    faces.Add(shapes::Box({kCountScreen, 0.04f}, 0.02f, art::Glowing(kScreenInk, 0.4f)), {kCountCentre});
    faces.Add(shapes::Box({kSlit, 0.06f}, 0.03f, art::Matte(Rgb(0x1A1030))), {kSlotCentre + Vec3(0, 0, -0.05f)});
    faces.Add(shapes::Box({kTray, 0.06f}, 0.03f, art::Matte(Rgb(0x2A2050))), {kTrayCentre + Vec3(0, 0, -0.05f)});
    // The shelf that the prize stands on, behind the glass.
    return faces.Add(shapes::Box({1.9f, 0.1f, 0.8f}, 0.03f, art::surfaces::kGold),
                     {kShelfPlace + Vec3(0, -0.05f, 0.3f)});
}

/// An arrow under the slot that points into it.
Node& AddArrow(Node& machine)
{
    const Mesh arrow = Mesh::Named("slot arrow", [] {
        return shapes::Prism({{0, 0.16f},
                              {0.2f, -0.06f},
                              {0.07f, -0.06f},
                              {0.07f, -0.2f},
                              {-0.07f, -0.2f},
                              {-0.07f, -0.06f},
                              {-0.2f, -0.06f}},
                             0.05f, 0.015f, art::Glowing(art::colors::kLemon, 0.8f));
    });
    return AddModel(machine, "Arrow", arrow, {kSlotCentre + Vec3(0, -0.5f, -0.08f)}, kFlat);
}

TextRenderer& AddScreenText(Node& machine, const char* name, Vec3 centre, Vec2 box, float size)
{
    // The screen is 0.04 thick, so its front lies 0.02 before its centre; at 0.04 the text floats
    // just clear of it.
    auto& text = machine.AddChild(name, {centre + Vec3(0, 0, -0.04f)}).Add<TextRenderer>();
    text.Text = "0";
    text.Box = box;
    text.Style = art::ui::ColoredStyle(kDisplay, art::colors::kOrange, kScreenInk, size);
    return text;
}

void AddCrown(Node& machine)
{
    const float top = kPlinth + kCabinet.y;
    // Both wings come from the same numbers, with the sign of side mirroring the offset (x = -1.45
    // and 1.45) and the roll. The shadow comes from the Crowd detail instead of the mesh that is
    // seen.
    for (const bool isLeft : {true, false}) {
        const float side = isLeft ? -1.0f : 1.0f;
        AddModel(machine, "Wing", art::WingMesh(art::WingStyle::Feathered, isLeft),
                 {{side * (kCabinet.x / 2 + 0.05f), top - 1.7f, 0.1f}, {0, 0, side * 14}, Vec3(0.95f)},
                 {.Outline = art::kFigureOutline})
            .Get<MeshRenderer>()
            .ShadowMesh = art::WingMesh(art::WingStyle::Feathered, isLeft, art::Detail::Crowd);
    }
}

// The parts that only the clips need, kept apart from Machine, which goes back to the caller. The
// struct is a local of AddMachine, so clip events capture single Refs from it and never the struct
// itself.
struct Lights {
    Ref<SpriteRenderer> Slot;
    Ref<SpriteRenderer> Failure;
    Ref<ParticleSystem> Sparkles;
    Ref<ParticleSystem> Confetti;
    Ref<ParticleSystem> Buzz;
    Ref<MeshRenderer> Body;
};

// Idle and MoneyRaised loop, and MoneyReleased leads back to Idle. The two outcomes play once and
// pass to Paid or Broken, which loop and name no next state. Every part must exist and have its
// resting tint before this is called.
void DefineClips(Animator& animator, Node& cabinet, const Machine& machine, const Lights& lights, Node& arrow,
                 art::Figure& customer)
{
    // The resting tint is copied so that the pulse starts and ends on it: alpha goes from 0.55 to
    // 0.95 and back, without a jump where the loop restarts.
    const Color slotGlow = lights.Slot->Tint;
    const Color hot = slotGlow.WithAlpha(0.95f);
    animator.AddState("Idle",
                      Clip(1.2f).Loop().Offset(
                          arrow, {{0, {}}, {0.6f, {0, 0.08f, 0}, Ease::InOutSine}, {1.2f, {}, Ease::InOutSine}}));
    animator.AddTriggeredState(
        Manager::kMoneyRaised,
        Clip(0.5f)
            .Loop()
            .Tint(*lights.Slot, lights.Slot->Tint, {{0, slotGlow}, {0.25f, hot}, {0.5f, slotGlow}})
            .Scale(lights.Slot->Node(), Keys<float>{{0, 1}, {0.25f, 1.35f}, {0.5f, 1}})
            .Offset(arrow, {{0, {}}, {0.25f, {0, 0.14f, 0}}, {0.5f, {}}})
            .Event(0, [figure = Ref(customer)] { figure->Play(art::Move::Nod); }));
    // The raised loop can be cut at any scale from 1 to 1.35, and Idle has no key for the glow's
    // scale, so this clip brings it back to 1.
    animator.AddTriggeredState(Manager::kMoneyReleased,
                               Clip(0.2f).Scale(lights.Slot->Node(), Keys<float>{{0, 1.2f}, {0.2f, 1}}), "Idle");

    // The clips move the node that holds all three prizes, so they work for whichever is shown.
    // The first prize serves only to reach that parent, so Prizes must be filled by now.
    Node& prize = *machine.Prizes.at(0)->Parent();
    const Vec3 shelf = prize.LocalPosition();
    // All three points are in the cabinet's space, like the shelf's local position. The prize hops
    // from 2.35 to 2.47, drops to 0.83 inside the tray (z = -0.4), then comes out to z = -1.45, in
    // front of the machine. The sparkles and confetti below are timed to the last two arrivals,
    // 0.55 and 0.9.
    const Vec3 tray = kTrayCentre + Vec3(0, 0.05f, 0.35f);
    const Vec3 out = kTrayCentre + Vec3(0, 0.35f, -0.7f);
    animator.AddTriggeredState(Manager::kLevelCompleted,
                               Clip(1.4f)
                                   .Position(prize, {{0, shelf},
                                                     {0.15f, shelf + Vec3(0, 0.12f, 0)},
                                                     {0.55f, tray, Ease::InQuad},
                                                     {0.9f, out, Ease::OutBack},
                                                     {1.4f, out}})
                                   .Tint(*machine.PriceTag, machine.PriceTag->Tint,
                                         {{0, kWhite}, {0.1f, art::colors::kLeaf}, {1.4f, art::colors::kLeaf}})
                                   .Event(0, [figure = Ref(customer)] { figure->Play(art::Move::Jump); })
                                   .Event(0.55f, [puff = lights.Sparkles] { puff->Play(); })
                                   .Event(0.9f,
                                          [confetti = lights.Confetti, figure = Ref(customer)] {
                                              confetti->Play();
                                              figure->Play(art::Move::Cheer);
                                          }),
                               "Paid");
    // 0 and 360 degrees are the same pose, so the turn repeats without a jump.
    animator.AddState("Paid", Clip(1.6f).Loop().Euler(prize, {{0, {0, 0, 0}}, {1.6f, {0, 360, 0}}}));

    const Vec3 left{-0.06f, 0, 0};
    const Vec3 right{0.06f, 0, 0};
    // The shake moves the cabinet and not the machine node, so the slot's trigger and end points
    // keep still. The red glow is switched on only for this clip and has faded to alpha 0 when it
    // goes off.
    animator.AddTriggeredState(
        Manager::kLevelFailed,
        Clip(0.9f)
            .Offset(cabinet, {{0, {}},
                              {0.06f, left},
                              {0.12f, right},
                              {0.18f, left},
                              {0.24f, right},
                              {0.3f, left},
                              {0.36f, right},
                              {0.42f, {}}})
            .Active(lights.Failure->Node(), {{0, true}, {0.9f, false}})
            .Tint(*lights.Failure, lights.Failure->Tint,
                  {{0, kFailure.WithAlpha(0)},
                   {0.1f, kFailure.WithAlpha(0.8f)},
                   {0.3f, kFailure.WithAlpha(0.3f)},
                   {0.45f, kFailure.WithAlpha(0.8f)},
                   {0.9f, kFailure.WithAlpha(0)}})
            .Tint(*machine.InsertedMoney, machine.InsertedMoney->Tint, {{0, kFailure}, {0.9f, kFailure}})
            .Tint(*lights.Body, lights.Body->Material.Flash,
                  {{0, kFailure.WithAlpha(0)},
                   {0.1f, kFailure.WithAlpha(0.6f)},
                   {0.3f, kFailure.WithAlpha(0.15f)},
                   {0.45f, kFailure.WithAlpha(0.6f)},
                   {0.9f, kFailure.WithAlpha(0.2f)}})
            .Event(0,
                   [buzz = lights.Buzz, figure = Ref(customer)] {
                       buzz->Play();
                       figure->Play(art::Move::Flinch);
                   })
            .Event(0.9f, [figure = Ref(customer)] { figure->Play(art::Move::Cry); }),
        "Broken");
    // The loop takes over where the failure clip stops, with the counter in full red and the
    // body's flash at 0.2, so the change of state does not show.
    animator.AddState(
        "Broken",
        Clip(1)
            .Loop()
            .Tint(*machine.InsertedMoney, machine.InsertedMoney->Tint,
                  {{0, kFailure}, {0.5f, kFailure.WithAlpha(0.4f)}, {1, kFailure}})
            .Tint(*lights.Body, lights.Body->Material.Flash,
                  {{0, kFailure.WithAlpha(0.2f)}, {0.5f, kFailure.WithAlpha(0.05f)}, {1, kFailure.WithAlpha(0.2f)}}));
}

}  // namespace

Machine AddMachine(Node& parent, art::Figure& customer)
{
    Node& machine = parent.AddChild("VendingMachine", {kMachineFoot});
    Node& cabinet = machine.AddChild("Cabinet");
    const Ref body = AddModel(cabinet, "Body", Mesh::Named("vending machine", Cabinet)).Get<MeshRenderer>();
    AddModel(cabinet, "Faces", Mesh::Named("vending machine faces", Faces), {}, kFlat);
    AddCrown(cabinet);
    Node& arrow = AddArrow(cabinet);

    Machine parts;
    parts.PriceTag = AddScreenText(cabinet, "PriceTag", kPriceCentre, kPriceScreen, 0.5f);
    parts.InsertedMoney = AddScreenText(cabinet, "InsertedMoney", kCountCentre, kCountScreen, 0.36f);
    Node& shelf = cabinet.AddChild("Prize", {kShelfPlace});
    parts.Prizes = AddPrizes(shelf);

    // In the machine's space the mouth lies at z = -0.92, just outside the front face at -0.75,
    // and the end at 0.18, well inside the body, where a note is out of sight.
    parts.SlotMouth = machine.AddChild("SlotMouth", {kSlotCentre + Vec3(0, 0, -0.1f)});
    parts.SlotEnd = machine.AddChild("SlotEnd", {kSlotCentre + Vec3(0, 0, 1.0f)});
    // The trigger takes its height from the plane in which notes are carried, not from the drawn
    // slot. The machine's foot is at height 0, so that height needs no conversion here. In depth
    // it reaches 0.7 to each side of the front face, from -1.45 to -0.05.
    Node& slot =
        machine.AddChild("Slot", {{kSlotCentre.x, AutomatMoneyBehaviour::kPositionY, kFront}}).SetLayer(kSlotLayer);
    slot.Add<BoxCollider>(kSlotReach).IsTrigger = true;
    slot.Add<MachineSlot>();

    Lights lights;
    lights.Body = body;
    lights.Slot = art::AddGlow(cabinet, kSlotCentre + Vec3(0, 0, -0.15f), 2.2f, art::colors::kLemon.WithAlpha(0.55f));
    lights.Failure = art::AddGlow(cabinet, {0, 2.4f, kFront - 0.3f}, 6, kFailure.WithAlpha(0));
    // Off until the failure clip switches it on; its tint starts at alpha 0 as well.
    lights.Failure->Node().SetActive(false);
    art::AddGlow(cabinet, kPriceCentre + Vec3(0, 0, -0.1f), 2.4f, kDisplay.WithAlpha(0.34f));
    lights.Sparkles = art::AddEffect(cabinet, art::Effect::Sparkles, kTrayCentre + Vec3(0, 0.2f, -0.5f));
    lights.Confetti = art::AddEffect(cabinet, art::Effect::Confetti, kTrayCentre + Vec3(0, 0.6f, -0.9f));
    lights.Buzz = art::AddEffect(cabinet, art::Effect::Hit, kCountCentre + Vec3(0, 0.1f, -0.3f), {.Tint = kFailure});
    parts.SlotSparkle =
        art::AddEffect(cabinet, art::Effect::Sparkles, kSlotCentre + Vec3(0, 0, -0.2f), {.Scale = 0.6f});

    auto& animator = machine.Add<Animator>();
    parts.Animator = animator;
    DefineClips(animator, cabinet, parts, lights, arrow, customer);
    return parts;
}

}  // namespace game::vending_machine
