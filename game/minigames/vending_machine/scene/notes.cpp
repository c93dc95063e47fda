#include <string>
#include <vector>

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
/// The top note and the one that lifting it bares.
constexpr std::size_t kNotesShowingFaces = 2;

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

Mesh PaperMesh(const NoteLook& look)
{
    return Mesh::Named("bank note paper " + std::to_string(AmountOf(look.Price)),
                       [look] { return shapes::Box(kNoteSize, 0.02f, art::Glossy(look.Paper)); });
}

/// The panel and the medal on the paper.
Mesh FaceMesh(const NoteLook& look)
{
    return Mesh::Named("bank note face " + std::to_string(AmountOf(look.Price)), [look] {
        MeshData face = shapes::Box({kNoteSize.x - 0.16f, 0.05f, kNoteSize.z - 0.16f}, 0.015f, art::Matte(look.Panel));
        face.Edit([](Vertex& vertex) { vertex.Position.y += 0.008f; });
        face.Add(shapes::Drum(0.16f, 0.03f, 0.01f, art::surfaces::kBrightGold, 16), {{-0.38f, 0.02f, 0}});
        return face.Add(shapes::Ring(0.2f, 0.025f, art::surfaces::kBrightGold, 18, 6), {{-0.38f, 0.035f, 0}});
    });
}

struct Note {
    Ref<AutomatMoneyBehaviour> Money;
    /// The panel, the medal and the value, over the paper.
    Ref<Node> Face;
};

Note AddNote(Node& place, const NoteLook& look, AutomatShoppingMiniGameManager& manager)
{
    Node& node = place.AddChild("Money");
    node.Add<RigidBody>().IsKinematic = true;
    node.Add<BoxCollider>(Vec3(kNoteSize.x, kColliderDepth, kNoteSize.z) + 0.04f, -kUp * (kColliderDepth / 2 - 0.04f))
        .IsTrigger = true;
    AddModel(node, "Paper", PaperMesh(look));
    // The paper casts the note's whole shadow, so that a pile does not cast nine panels and medals.
    Node& face = AddModel(node, "Face", FaceMesh(look), {}, {.CastsShadow = false});
    auto& value = face.AddChild("Value", {{0.19f, 0.045f, 0}, {90, 0, 0}}).Add<TextRenderer>();
    value.Text = std::to_string(AmountOf(look.Price));
    value.Box = {0.7f, 0.5f};
    value.Style = art::ui::CaptionStyle(look.Ink, kTextSize);

    auto& money = node.Add<AutomatMoneyBehaviour>();
    money._inputManager = node.Add<SnappedInputManager>();
    money.Manager = manager;
    return {money, face};
}

/// Each note lies on the one below and hides its face, and only the note under the top one can be bared by lifting
/// that. As a note goes into the machine, the one that now lies second shows its face.
void HideCoveredFaces(AutomatStackBehaviour& stack, const std::vector<Note>& notes)
{
    for (std::size_t i = 0; i + kNotesShowingFaces < notes.size(); ++i) {
        notes[i].Face->SetActive(false);
        notes[i + kNotesShowingFaces].Money->moneyPlacedToMachine.Add(
            &stack, [face = notes[i].Face](AutomatPriceTypes, Side) { face->SetActive(true); });
    }
}

AutomatStackBehaviour& AddStack(Node& holder, const NoteLook& look, AutomatShoppingMiniGameManager& manager)
{
    Node& node = holder.AddChild("Stack" + std::to_string(AmountOf(look.Price)));
    auto& stack = node.Add<AutomatStackBehaviour>();
    std::vector<Note> notes;
    for (int i = 0; i < kNotesPerPile; ++i) {
        const float step = static_cast<float>(i);
        Node& place = node.AddChild("Place", {{0, step * kNoteRise, -step * kNoteStagger}});
        notes.push_back(AddNote(place, look, manager));
        stack._moneyBehaviours.push_back(notes.back().Money);
    }
    HideCoveredFaces(stack, notes);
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
