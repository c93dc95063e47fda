/*
 * Builds one playable level: a bare figure on the podium, a ghost for each part it can wear, and a
 * loose part on a stand for each one that the layout lists. BuildLevel first makes the figure and
 * its behaviour, then fills the level's lists from the twin's attachments, and last wires up the
 * reactions and the carrying hint, which rely on those lists. The two behaviour functions also
 * decide what the figure does once whole, by answering the trigger that the reactions set.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "game/art/characters/attributes.h"
#include "game/minigames/complete_the_figure/scene/pieces.h"
#include "game/minigames/shared/carry_hint.h"

namespace game::complete_the_figure {
namespace {

using namespace engine;

constexpr float kFigureScale = 1.55f;
/// How far a loose part hovers over its stand.
constexpr float kHoverHeight = 0.68f;
// The size that the angel's flying wings swell to as it rises.
constexpr float kFlightWingsScale = 1.2f;

// clang-format off
const art::Choreography kAscent{"Ascent", art::Ending::Stay, art::Expression::Laughing, 1, {
    {},
    {.Time = 0.2f, .Stretch = 0.82f, .Head = {8, 0, 0}, .LeftArm = {10, 0, 50}, .RightArm = {10, 0, 50}},
    {.Time = 0.8f, .Lift = 0.5f, .Stretch = 1.08f, .Head = {-4, 0, 0}, .LeftArm = {-20, 0, 95},
     .RightArm = {0, -20, 122}, .LeftLeg = {15, 0, 12}, .RightLeg = {25, 0, 8}, .Arrival = Ease::OutCubic},
    {.Time = 2.4f, .Lift = 0.7f, .Body = {0, 0, 4}, .Head = {0, 0, 6}, .LeftArm = {-20, 0, 80},
     .RightArm = {0, -20, 110}, .LeftLeg = {25, 0, 6}, .RightLeg = {10, 0, 12}}}};
// clang-format on

art::Look Bare(art::Look look)
{
    // The look is a copy, so the twin's own look stays as it was. These features come back as
    // separate attachments; left on, the figure would wear them from the start, underneath its
    // ghosts.
    look.Wings = art::WingStyle::None;
    look.HasHalo = look.HasHorns = look.HasTrident = false;
    return look;
}

BodyPartBehaviour& Attach(art::Figure& figure, const Attachment& attachment)
{
    // The node stands at the model's middle and the model is shifted back by as much, so it still
    // sits on the socket just as its add function meant. That also lets the trigger box stay
    // centred on its node.
    Node& node = (figure.*attachment.Socket)->AddChild("Attachment", {attachment.Center});
    AddCenteredModel(node, attachment);
    node.Add<BoxCollider>(attachment.Reach).IsTrigger = true;
    auto& behaviour = node.Add<BodyPartBehaviour>();
    behaviour.BodyPartType = attachment.Type;
    return behaviour;
}

}  // namespace

FigureBehaviour& AddAngelBehaviour(art::Figure& figure)
{
    auto& angel = figure.Node().Add<AngelBehaviour>();
    angel.Animator = figure.Animator;
    angel.Wing = figure.Back;

    // A second pair of wings beside the back socket, not under it, at the same spot and hidden
    // until the clip shows them.
    Node& flight = figure.Back->Parent()->AddChild("FlightWings", {figure.Back->LocalPosition()}).SetActive(false);
    art::AddWings(flight, art::WingStyle::Feathered);
    Clip rise = figure.MakeClip(kAscent);
    // Shows the wings at the very start of the rise, then grows them from 1 to 1.2 in 0.6 seconds.
    // These tracks must be added before the clip is moved into the animator, as it is not to be
    // used after that.
    rise.Active(flight, {{0, true}}).Scale(flight, Keys<float>{{0, 1}, {0.6f, kFlightWingsScale, Ease::OutBack}});
    figure.Animator->AddTriggeredState(AngelBehaviour::kRise, std::move(rise));
    return angel;
}

FigureBehaviour& AddDemonBehaviour(art::Figure& figure)
{
    // The demon has no clip of its own for the ending. It answers the shared trigger, whose name
    // is borrowed from the angel's rise, with a ready-made cheer.
    figure.On(kWhole, art::Move::Cheer);
    return figure.Node().Add<DemonBehaviour>();
}

FigureLevel& BuildLevel(Node& root, const FigureLayout& layout, const Twin& twin, Camera& camera)
{
    art::Figure& figure =
        AddFigure(root, Bare(twin.Look(layout.Look)), {kPodiumTop, art::kFacingCamera, Vec3(kFigureScale)});
    auto& level = root.Add<FigureLevel>();
    level.Figure = twin.AddBehaviour(figure);
    level.Figure->GhostMat = {.Shade = Shading::Unlit, .Blend = Blending::Alpha, .Flash = twin.Ghost};

    // The twin's table sets the order, not the layout. Each entry gets its node on the figure,
    // loose or not, but only the first loose part of a type is used, and one whose type is not in
    // the table never appears.
    for (const Attachment& attachment : twin.Attachments()) {
        level.Figure->Attachments.emplace_back(Attach(figure, attachment));
        const auto loose = std::ranges::find(layout.LooseParts, attachment.Type, &LoosePartLayout::Type);
        if (loose != layout.LooseParts.end()) {
            const Vec3 place(loose->Place, kPartDepth);
            // The count is read before this part is added, so the stands get variants 0, 1, 2 and
            // so on. A part at height 2 has its stand's top at 2 - 0.68 = 1.32.
            twin.AddStand(root, place - kUp * kHoverHeight, static_cast<int>(level.MissingParts.size()));
            level.MissingParts.push_back(attachment.Type);
            level.InteractableObjects.emplace_back(AddLoosePart(root, attachment, place, twin));
        }
    }
    AddReactions(figure, level, camera);

    // The hint needs a part to point at, so a layout must list at least one that this twin can
    // wear.
    InteractableObject& first = *level.InteractableObjects.at(0);
    const auto ghost =
        std::ranges::find(level.Figure->Attachments, first.BodyPartType, &BodyPartBehaviour::BodyPartType);
    // The search needs no check for failure: the loop adds a ghost of the same type before it adds
    // any loose part.
    AddCarryHint(root, camera, first.Node(), (*ghost)->Node());
    return level;
}

}  // namespace game::complete_the_figure
