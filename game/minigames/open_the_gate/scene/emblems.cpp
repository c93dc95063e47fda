/*
 * Builds the loose pieces. An emblem's outline is extruded into a glowing face on a wider gold
 * rim, and the same mesh serves the sockets for their hollows and ghosts. AddPiece puts the mesh,
 * the grab trigger, the fit, the drag and the effects on one node, and ties a piece with a
 * positive trigger id to its seat and ghost, so the gate has to be built first.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/clouds.h"
#include "game/minigames/open_the_gate/scene/pieces.h"

namespace game::open_the_gate {
namespace {

using namespace engine;

constexpr float kEmblemRadius = 0.6f;
constexpr float kEmblemDepth = 0.2f;
constexpr float kGrabRadius = 0.6f;
/// A resting piece leans back towards the camera, so that its face reads from above.
constexpr Vec3 kLying{35, 0, 0};
/// How far the cloud under a piece sits below it.
constexpr float kCloudDrop = 0.62f;

std::vector<Vec2> OutlineOf(Emblem emblem)
{
    switch (emblem) {
        case Emblem::Star: return shapes::StarOutline(5, kEmblemRadius, kEmblemRadius * 0.48f);
        case Emblem::Diamond: {
            std::vector<Vec2> outline = shapes::PolygonOutline(4, kEmblemRadius);
            for (Vec2& corner : outline) {
                // Only x is scaled, so the regular four-cornered outline ends up narrower than it
                // is tall.
                corner.x *= 0.72f;
            }
            return outline;
        }
        case Emblem::Hexagon: return shapes::PolygonOutline(6, kEmblemRadius * 0.92f);
        case Emblem::Triangle: return shapes::PolygonOutline(3, kEmblemRadius);
        case Emblem::Moon: {
            // A crescent opening to the right: the outer arc, and back the other way a smaller one nearer that side.
            std::vector<Vec2> outline;
            constexpr int kSteps = 12;
            for (int i = 0; i <= kSteps; ++i) {
                // 13 points from 50 to 310 degrees, by way of 180, which leaves the gap on the
                // right.
                const float angle = Lerp(50.0f, 310.0f, static_cast<float>(i) / kSteps);
                outline.push_back(Vec2(CosDegrees(angle), SinDegrees(angle)) * kEmblemRadius);
            }
            // Runs backwards so that both arcs form one closed loop. The two end points are left
            // out, as the arcs almost meet there, which makes 13 + 11 = 24 points.
            for (int i = kSteps - 1; i > 0; --i) {
                const float angle = Lerp(62.0f, 298.0f, static_cast<float>(i) / kSteps);
                outline.push_back(Vec2(0.32f + CosDegrees(angle) * 0.74f, SinDegrees(angle) * 0.74f) * kEmblemRadius);
            }
            return outline;
        }
    }
    // Reached only by a value that no case names.
    return {};
}

/// Glints round a piece in the hand, sparkles as it is taken and a puff where it is turned away.
class PieceShine : public Component {
public:
    Ref<DragObject> Piece;
    Ref<engine::Node> Trail;

private:
    void OnStart() override
    {
        Piece->Lifted.Add(this, [this] { Burst(art::Effect::Sparkles); });
        Piece->Refused.Add(this, [this] { Burst(art::Effect::Puff); });
    }

    void OnUpdate() override { Trail->SetActive(Piece->IsHeld()); }

    void Burst(art::Effect effect) const
    {
        // Played under the piece's parent, so that the burst is not carried along with the piece.
        art::PlayEffect(*Piece->Node().Parent(), effect, Piece->Node().Position(), {.Scale = 0.7f});
    }
};

MeshData BuildEmblem(Emblem emblem)
{
    const std::vector<Vec2> outline = OutlineOf(emblem);
    std::vector<Vec2> rim = outline;
    for (Vec2& corner : rim) {
        corner *= 1.16f;
    }
    // The rim is thinner than the face and set back from the camera, so the coloured face stands
    // out in front of its gold border.
    return MeshData()
        .Add(shapes::Prism(rim, kEmblemDepth * 0.7f, 0.03f, art::surfaces::kBrightGold), {kForward * 0.05f})
        .Add(shapes::Prism(outline, kEmblemDepth, 0.06f, art::Glowing(EmblemColor(emblem), 0.45f)));
}

}  // namespace

Color EmblemColor(Emblem emblem)
{
    switch (emblem) {
        case Emblem::Star: return art::colors::kLemon;
        case Emblem::Diamond: return art::colors::kAqua;
        case Emblem::Hexagon: return art::colors::kPink;
        case Emblem::Triangle: return art::colors::kLeaf;
        case Emblem::Moon: return art::colors::kLilac;
    }
    return kWhite;
}

Mesh EmblemMesh(Emblem emblem)
{
    // Indexed by the emblem's value, so the names must keep the order of the enumerators, and a
    // new emblem needs an entry here as well as a case in both switches.
    static const char* const kNames[] = {"star emblem", "diamond emblem", "hexagon emblem", "triangle emblem",
                                         "moon emblem"};
    return Mesh::Named(kNames[static_cast<int>(emblem)], [emblem] { return BuildEmblem(emblem); });
}

DragObject& AddPiece(Node& level, const PieceLayout& piece, const Gate& gate, int index)
{
    const Vec3 rest(piece.Rest.x, kRestHeight, piece.Rest.y);
    art::AddPuff(level, rest - kUp * kCloudDrop, 0.42f, index % 3);
    // A node of its own keeps the resting pose, since the piece's node moves away when it is
    // dragged.
    Node& home = level.AddChild("Rest", {rest, kLying});

    Node& root = level.AddChild("Piece", {rest, kLying});
    // Kinematic, so that forces leave the piece alone while it lies or is carried.
    root.Add<RigidBody>().IsKinematic = true;
    root.Add<SphereCollider>(kGrabRadius).IsTrigger = true;
    AddModel(root, "Emblem", EmblemMesh(piece.Shape), {}, {.Outline = 0.03f});
    art::AddGlow(root, kForward * 0.2f, 2.2f, EmblemColor(piece.Shape).WithAlpha(0.7f));

    auto& fit = root.Add<ObjectToFit>();
    fit.TriggerId = piece.TriggerId;
    fit.UnplacedLocation = home;
    fit.Placed = false;
    auto& drag = root.Add<DragObject>();
    // Slot ids start at 1, so an id of zero or less marks a decoy, which gets neither a seat nor a
    // ghost.
    drag.IsDroppable = piece.TriggerId > 0;
    drag.InputManager = root.Add<GateInputManager>();
    auto& shine = root.Add<PieceShine>();
    shine.Piece = drag;
    shine.Trail = art::AddEffect(root, art::Effect::SparkleTrail, Vec3(0), {.Tint = EmblemColor(piece.Shape)}).Node();
    if (drag.IsDroppable) {
        // Id 2 takes the seat and ghost at index 1; an id above 3 makes at() throw.
        const int slot = piece.TriggerId - 1;
        fit.PlacedLocation = gate.Seats.at(slot);
        fit.Ghost = gate.Ghosts.at(slot);
    }
    return drag;
}

}  // namespace game::open_the_gate
