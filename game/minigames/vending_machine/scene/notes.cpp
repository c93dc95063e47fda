#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/vending_machine/scene/pieces.h"

namespace game::vending_machine {
namespace {

using namespace engine;

constexpr Vec3 kNoteSize{1.14f, 0.05f, 0.62f};
/// Between one note and the next up the pile; each lies a little nearer the camera than the one below, so that a
/// touch anywhere on the pile meets the top note first.
constexpr float kNoteRise = 0.06f;
constexpr float kNoteStagger = 0.012f;
/// The piles lean towards the camera, so that the notes read from the front.
constexpr float kPileTilt = -22;
constexpr float kCounterHeight = 0.78f;
/// A note's collider reaches down to the foot of its pile, so that no note below can be touched through the side.
constexpr float kColliderDepth = kNoteRise * kNotesPerPile + 0.12f;
constexpr float kTextSize = 0.36f;
/// The medal is a thumbnail on the counter, and every note of every pile carries one: a few sides make it round.
constexpr int kMedalSides = 10;
constexpr int kRimSides = 4;
/// A shadow caster lies within the mesh, lest it shade the mesh's own face.
constexpr float kShadowInset = 0.01f;

struct NoteLook {
    AutomatPriceTypes Price;
    Color Paper;
    Color Panel;
    Color Ink;
};

constexpr std::array<NoteLook, 4> kNoteLooks{{
    {AutomatPriceTypes::Price_10, art::colors::kLeaf, Rgb(0xD8FFC8), Rgb(0x1F6A1A)},
    {AutomatPriceTypes::Price_20, art::colors::kAqua, Rgb(0xD2F4FF), Rgb(0x164F8C)},
    {AutomatPriceTypes::Price_50, art::colors::kPink, Rgb(0xFFE0EE), Rgb(0x8C1650)},
    {AutomatPriceTypes::Price_100, art::colors::kOrange, Rgb(0xFFF1C8), Rgb(0x8C4A10)},
}};

MeshData NoteData(const NoteLook& look)
{
    MeshData note = shapes::Box(kNoteSize, 0.02f, art::Glossy(look.Paper));
    note.Add(shapes::Box({kNoteSize.x - 0.16f, 0.05f, kNoteSize.z - 0.16f}, 0.015f, art::Matte(look.Panel)),
             {{0, 0.008f, 0}});
    const MeshData medal = shapes::Drum(0.16f, 0.03f, 0.01f, art::surfaces::kBrightGold, kMedalSides);
    note.Add(medal, {{-0.38f, 0.02f, 0}});
    return note.Add(shapes::Ring(0.2f, 0.025f, art::surfaces::kBrightGold, kMedalSides, kRimSides),
                    {{-0.38f, 0.035f, 0}});
}

Mesh NoteMesh(const NoteLook& look)
{
    return Mesh::Named("bank note " + std::to_string(AmountOf(look.Price)), [look] { return NoteData(look); });
}

/// The panel and the medal cast nothing that the paper's own shadow does not, and a pile casts nine of them.
Mesh NoteShadowMesh()
{
    return Mesh::Named("bank note shadow", [] { return shapes::Box(kNoteSize - kShadowInset, 0, art::Matte(kBlack)); });
}

AutomatMoneyBehaviour& AddNote(Node& place, const NoteLook& look, AutomatShoppingMiniGameManager& manager)
{
    Node& node = place.AddChild("Money");
    node.Add<RigidBody>().IsKinematic = true;
    node.Add<BoxCollider>(Vec3(kNoteSize.x, kColliderDepth, kNoteSize.z) + 0.04f, -kUp * (kColliderDepth / 2 - 0.04f))
        .IsTrigger = true;
    AddModel(node, "Paper", NoteMesh(look)).Get<MeshRenderer>().ShadowMesh = NoteShadowMesh();

    auto& value = node.AddChild("Value", {{0.19f, 0.045f, 0}, {90, 0, 0}}).Add<TextRenderer>();
    value.Text = std::to_string(AmountOf(look.Price));
    value.Box = {0.7f, 0.5f};
    value.Style = art::ui::CaptionStyle(look.Ink, kTextSize);

    auto& money = node.Add<AutomatMoneyBehaviour>();
    money._inputManager = node.Add<SnappedInputManager>();
    money.Manager = manager;
    return money;
}

AutomatStackBehaviour& AddStack(Node& holder, const NoteLook& look, AutomatShoppingMiniGameManager& manager)
{
    Node& node = holder.AddChild("Stack" + std::to_string(AmountOf(look.Price)));
    auto& stack = node.Add<AutomatStackBehaviour>();
    for (int i = 0; i < kNotesPerPile; ++i) {
        const float step = static_cast<float>(i);
        Node& place = node.AddChild("Place", {{0, step * kNoteRise, -step * kNoteStagger}});
        stack._moneyBehaviours.emplace_back(AddNote(place, look, manager));
    }
    return stack;
}

}  // namespace

AutomatStackContainerBehaviour& AddMoneyHolder(Node& parent, Side side, AutomatShoppingMiniGameManager& manager)
{
    const float x = (static_cast<float>(side) - 1) * kPileSpacing;
    Node& node = parent.AddChild("MoneyStack", {{x, kCounterHeight + 0.05f, kPileDepth}, {kPileTilt, 0, 0}});
    AddModel(node, "Tray",
             Mesh::Named(
                 "note tray",
                 [] {
                     return shapes::Box({kNoteSize.x + 0.2f, 0.06f, kNoteSize.z + 0.22f}, 0.03f, art::surfaces::kGold);
                 }),
             {{0, -0.04f, 0}});
    auto& holder = node.Add<AutomatStackContainerBehaviour>();
    holder._side = side;
    const Ref grab = art::AddEffect(node, art::Effect::Sparkles, {0, kColliderDepth, 0}, {.Scale = 0.7f});
    for (std::size_t i = 0; i < kNoteLooks.size(); ++i) {
        holder._stacks.at(i) = AddStack(node, kNoteLooks.at(i), manager);
        for (const auto& money : holder._stacks.at(i)->_moneyBehaviours) {
            money->MoneyRaised.Add(&holder, [grab] { grab->Play(); });
        }
    }
    return holder;
}

void AddCounter(Node& parent)
{
    const Mesh counter = Mesh::Named("note counter", [] {
        MeshData top = shapes::Box({5.6f, 0.16f, 1.5f}, 0.07f, art::surfaces::kMarble);
        top.Add(shapes::Box({5.7f, 0.06f, 1.56f}, 0.03f, art::surfaces::kGold), {{0, 0.08f, 0}});
        top.Add(shapes::Box({5.2f, kCounterHeight - 0.1f, 1.2f}, 0.1f, art::Glossy(art::colors::kHeavenBlue)),
                {{0, -(kCounterHeight - 0.1f) / 2, 0.05f}});
        return top;
    });
    AddModel(parent, "Counter", counter, {{0, kCounterHeight - 0.08f, kPileDepth + 0.05f}});
}

}  // namespace game::vending_machine
