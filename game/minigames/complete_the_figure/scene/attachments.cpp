/*
 * Describes the parts that the angel and the demon can wear, and builds their models. Each table
 * entry pairs a part's type with the figure's socket, a function that adds the model there, and
 * the box and loose pose that go with it. The level builder walks a table to make the ghosts, and
 * hands the same entries on for the loose parts. Both go through AddCenteredModel, so a ghost and
 * its loose part share one model.
 */
#include "game/minigames/complete_the_figure/scene/attachments.h"

#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"

namespace game::complete_the_figure {
namespace {

using namespace engine;
using art::Figure;

/// A lyre 0.8 high, standing on its origin.
MeshData BuildHandHarp()
{
    constexpr Surface kGold = art::surfaces::kBrightGold;
    // The crossbar lies at this height and the strings end at it, so they stay joined when it
    // changes.
    constexpr float kBarHeight = 0.6f;
    // Only one side of the frame is described, and the mirrored adds supply the other. The belly
    // ends at (0.24, 0.45) with radius 0.05, just where the horn starts, so change both ends
    // together or the tube will show a break.
    const shapes::TubePath belly =
        shapes::Bend({{0, 0.04f, 0}, 0.085f}, {{0.4f, 0.08f, 0}, 0.075f}, {{0.24f, 0.45f, 0}, 0.05f});
    const shapes::TubePath horn =
        shapes::Bend({{0.24f, 0.45f, 0}, 0.05f}, {{0.13f, 0.7f, 0}, 0.042f}, {{0.29f, 0.75f, 0}, 0.04f});

    MeshData harp = shapes::Rod({{-0.2f, kBarHeight, 0}, 0.035f}, {{0.2f, kBarHeight, 0}, 0.035f}, kGold);
    harp.AddMirrored(shapes::Tube(belly, kGold, 9)).AddMirrored(shapes::Tube(horn, kGold, 6));
    harp.AddMirrored(shapes::Sphere(0.062f, kGold, 10), {{0.3f, 0.73f, 0}});
    harp.Add(shapes::Ellipsoid({0.18f, 0.12f, 0.1f}, kGold), {{0, 0.04f, 0}});
    harp.Add(shapes::Sphere(0.06f, art::surfaces::kRuby, 10), {{0, 0.05f, 0.075f}});
    for (const float x : {-0.105f, 0.0f, 0.105f}) {
        harp.Add(shapes::Rod({{x, 0.1f, 0}, 0.012f}, {{x, kBarHeight, 0}, 0.012f}, art::Glowing(kWhite), 5));
    }
    return harp;
}

void AddHandHarp(Node& hand)
{
    AddModel(hand, "Harp", Mesh::Named("hand harp", BuildHandHarp), {{-0.2f, -0.36f, 0.1f}, {0, 0, 10}, Vec3(0.9f)},
             {.Outline = art::kFigureOutline * 0.7f});
}

/// Tipped forward, or it would be a mere line to this low camera.
void AddHalo(Node& headTop)
{
    art::AddHalo(headTop, {{0, 0.33f, -0.05f}, {24, 0, 6}, Vec3(1.15f)});
}

void AddFeatheredWings(Node& back)
{
    art::AddWings(back, art::WingStyle::Feathered);
}

void AddBatWings(Node& back)
{
    art::AddWings(back, art::WingStyle::Bat);
}

void AddHorns(Node& headTop)
{
    art::AddHorns(headTop);
}

void AddTrident(Node& hand)
{
    art::AddTrident(hand, {{0.02f, 0, 0.1f}, {8, 0, -14}, {1.25f, 1, 1.25f}});
}

// Both pairs of wings share this middle and this box, though their loose scales differ.
constexpr Vec3 kWingsCenter{0, 0.3f, -0.2f};
constexpr Vec3 kWingsReach{2.2f, 0.5f, 0.6f};

// Each centre has to follow the pose in its add function: the halo's {0, 0.33, -0.05} stands in
// both places. If only one moved, the trigger box would no longer sit round the model, and the
// loose part would hang off its own middle. The loose scale evens out sizes, shrinking the wide
// wings to 0.66 and enlarging the small harp to 1.5.
constexpr Attachment kAngelAttachments[] = {
    {AngleBodyPart::Halo, &Figure::HeadTop, AddHalo, {0, 0.33f, -0.05f}, {0.8f, 0.5f, 0.6f}, 1.2f, {14, 0, 6}},
    {AngleBodyPart::Wings, &Figure::Back, AddFeatheredWings, kWingsCenter, kWingsReach, 0.66f},
    {AngleBodyPart::Harp, &Figure::LeftHand, AddHandHarp, {-0.26f, -0.04f, 0.1f}, Vec3(0.45f), 1.5f, {0, 0, -4}},
};

constexpr Attachment kDemonAttachments[] = {
    {DemonBodyPart::Horns, &Figure::HeadTop, AddHorns, {0, 0.06f, 0.04f}, {1, 0.5f, 0.6f}, 1.05f},
    {DemonBodyPart::Wings, &Figure::Back, AddBatWings, kWingsCenter, kWingsReach, 0.7f},
    {DemonBodyPart::Trident, &Figure::RightHand, AddTrident, {0.13f, 0.45f, 0.16f}, {0.4f, 1, 0.6f}, 0.85f, {0, 0, 26}},
};

}  // namespace

// The span views a table with static storage, so callers may keep it, or references to its
// entries, for as long as the program runs.
std::span<const Attachment> AngelAttachments()
{
    return kAngelAttachments;
}

std::span<const Attachment> DemonAttachments()
{
    return kDemonAttachments;
}

Node& AddCenteredModel(Node& parent, const Attachment& attachment)
{
    Node& model = parent.AddChild("Model");
    attachment.AddModel(model.AddChild("Socket", {-attachment.Center}));
    return model;
}

}  // namespace game::complete_the_figure
