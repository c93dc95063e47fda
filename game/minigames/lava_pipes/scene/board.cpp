/*
 * Builds one board under the wall: the turnable pieces, the spout above, the drain below and the
 * lava that runs through them. Each piece is placed at its solved angle and carries a hidden lava
 * core. The path of the lava is worked out once from the solved angles, and every core is then
 * listed in the board's LavaFlow with a delay that grows along the path. The finished board stays
 * hidden until the manager picks it.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/liquids.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/lava_pipes/rules/lava_flow.h"
#include "game/minigames/lava_pipes/scene/pieces.h"
#include "game/minigames/lava_pipes/scene/pipe_meshes.h"

namespace game::lava_pipes {
namespace {

using engine::Node;
using engine::Vec3;
namespace colors = art::colors;

constexpr float kColliderDepth = 0.5f;
constexpr float kStubLength = 0.3f;
constexpr float kPortholeRadius = 0.3f;
constexpr float kFallLength = 0.8f;
/// How long the lava takes from one piece to the next.
constexpr float kSecondsPerPiece = 0.07f;
constexpr float kSparkScale = 0.55f;
constexpr float kClankScale = 0.4f;
/// Effects stand a little before the pipes, so that the tiles do not hide them.
constexpr float kBeforePipes = -0.45f;

Vec3 CellCenter(const BoardLayout& layout, int row, int column)
{
    const float columns = static_cast<float>(layout.Rows.front().size());
    const float rows = static_cast<float>(layout.Rows.size());
    return {(static_cast<float>(column) - (columns - 1) / 2) * layout.Cell,
            (rows - 0.5f - static_cast<float>(row)) * layout.Cell, 0};
}

/// A clank and a spark as a piece starts to turn; a nod from the demon when it locks in place, a shake of the head
/// when a piece in place is tapped.
void AddReactions(PipeCellBehaviour& pipe, art::Figure& demon)
{
    Node& piece = pipe.Node();
    // Worked out anew for each effect. The point lies on the axis that the piece turns about, so
    // the piece's angle does not shift it.
    const auto front = [&piece] { return piece.ToWorld({0, 0, kBeforePipes}); };
    pipe.Turning.Add(&piece, [&piece, front] {
        art::PlayEffect(piece, art::Effect::Hit, front(), {.Scale = kClankScale});
        art::PlayEffect(piece, art::Effect::Sparkles, front(), {.Scale = kSparkScale, .Tint = colors::kLavaYellow});
    });
    pipe.Turned.Add(&piece, [&pipe, &demon] {
        if (pipe.IsAngleCorrect) {
            demon.Play(art::Move::Nod);
        }
    });
    pipe.Shaking.Add(&piece, [&piece, &demon, front] {
        art::PlayEffect(piece, art::Effect::Puff, front(), {.Scale = kClankScale});
        demon.Play(art::Move::Refuse);
    });
}

// The core starts inactive, so a solved or half-solved board shows no lava until something
// activates it.
Node& AddLava(Node& parent, const std::string& name, engine::Mesh mesh, const engine::Pose& pose = {})
{
    Node& lava = engine::AddModel(parent, name, std::move(mesh), pose, art::LavaMaterial(2));
    lava.Get<engine::MeshRenderer>().Material.CastsShadow = false;
    lava.SetActive(false);
    return lava;
}

PipeCellBehaviour& AddPiece(Node& board, const BoardLayout& layout, const PipePlacement& placement,
                            WaterPipeMinigameManager& manager, art::Figure& demon)
{
    // The meshes are modelled in a cell of size 1 at 0 degrees, so the node's scale and angle fit
    // them to this layout, and the lava core below turns along with its pipe.
    Node& piece = board.AddChild("Pipe", {.Position = CellCenter(layout, placement.Row, placement.Column),
                                          .Euler = {0, 0, static_cast<float>(placement.SolvedAngle)},
                                          .Scale = Vec3(layout.Cell)});
    piece.Add<engine::BoxCollider>(Vec3(1, 1, kColliderDepth));
    piece.Add<InputEventHandler>();
    auto& pipe = piece.Add<PipeCellBehaviour>();
    pipe.Manager = manager;
    // A straight piece gets 180 here, since half a turn leaves its openings where they were.
    pipe.ModularValue = ModularValueOf(placement.Kind);
    pipe.DarkPipe = engine::AddModel(piece, "Dark", PieceMesh(placement.Kind, false));
    pipe.LightPipe = engine::AddModel(piece, "Light", PieceMesh(placement.Kind, true));
    // AddBoard looks this child up by its name, so the two strings must stay the same.
    AddLava(piece, "Lava", LavaCoreMesh(placement.Kind));
    AddReactions(pipe, demon);
    return pipe;
}

/// The iron stub that comes out of a glowing porthole above the source column.
void AddSpout(Node& board, Vec3 top, LavaFlow& flow)
{
    engine::AddModel(board, "Spout", StubMesh(kStubLength), {.Position = top});
    // Delay 0 fills the spout before the first piece, which follows at 0.07 seconds.
    flow.Streams.push_back({AddLava(board, "SpoutLava", StubLavaMesh(kStubLength), {.Position = top}), 0});
    // The hole's centre is 0.3 + 0.3 * 0.6 = 0.48 above the board, so the porthole's lower part
    // overlaps the end of the stub.
    const Vec3 mouth = top + Vec3(0, kStubLength + kPortholeRadius * 0.6f, 0.05f);
    engine::AddModel(
        board, "Porthole",
        engine::Mesh::Named("lava pipes/porthole",
                            [] { return engine::shapes::Ring(kPortholeRadius, 0.09f, art::surfaces::kIron, 20, 6); }),
        {.Position = mouth, .Euler = {90, 0, 0}});
    // Set 0.02 further back than the ring, so that the iron rim frames the glowing disc.
    engine::AddModel(board, "Source",
                     engine::Mesh::Named("lava pipes/source",
                                         [] { return engine::shapes::Disc(kPortholeRadius, {engine::kWhite}, 18); }),
                     {.Position = mouth + Vec3(0, 0, 0.02f), .Euler = {-90, 0, 0}}, art::LavaMaterial(3));
    art::AddGlow(board, mouth + Vec3(0, 0, -0.2f), 1.6f, colors::kLavaOrange.WithAlpha(0.7f));
}

/// The stub under the sink column, and the lava that falls from it into the cauldron.
void AddDrain(Node& board, Vec3 bottom, LavaFlow& flow, float delay)
{
    // The stub mesh grows upwards from its origin; half a turn makes it hang down from the board's
    // lower edge.
    const engine::Pose downwards{.Position = bottom, .Euler = {0, 0, 180}};
    engine::AddModel(board, "Drain", StubMesh(kStubLength), downwards);
    flow.Streams.push_back({AddLava(board, "DrainLava", StubLavaMesh(kStubLength), downwards), delay});
    // Starts where the drain stub ends, and its lava comes one step later than the drain's.
    const engine::Pose fall{.Position = bottom - Vec3(0, kStubLength, 0), .Euler = {0, 0, 180}};
    flow.Streams.push_back({AddLava(board, "Fall", StubLavaMesh(kFallLength), fall), delay + kSecondsPerPiece});
}

}  // namespace

WaterPipeLevelBehaviour& AddBoard(Node& wall, const BoardLayout& layout, WaterPipeMinigameManager& manager,
                                  art::Figure& demon)
{
    Node& board = wall.AddChild("Board");
    auto& level = board.Add<WaterPipeLevelBehaviour>();
    auto& flow = board.Add<LavaFlow>();

    const std::vector<PipePlacement> pieces = PlacementsOf(layout);
    std::vector<int> solved;
    for (const PipePlacement& placement : pieces) {
        // Pieces, angles and AllPipes are filled in the same order, because FlowThrough matches
        // angles to pieces by index and its steps are used as indices into AllPipes.
        level.AllPipes.emplace_back(AddPiece(board, layout, placement, manager, demon));
        solved.push_back(placement.SolvedAngle);
    }
    const Flow solvedFlow = FlowThrough(layout, pieces, solved);
    float last = 0;
    for (const FlowStep& step : solvedFlow.Steps) {
        // A piece at depth 0 fills after 0.07 seconds and one at depth 5 after 0.42. Pieces at
        // equal depth on two branches of a tee fill together.
        const float delay = kSecondsPerPiece * static_cast<float>(step.Depth + 1);
        flow.Streams.push_back({*level.AllPipes.at(step.Piece)->Node().Find("Lava"), delay});
        // Keeps the longest delay over all branches, so the drain waits for the last piece: if
        // that fills at 0.42, the drain follows at 0.49 and the fall at 0.56.
        last = std::max(last, delay);
    }
    const Vec3 top = CellCenter(layout, 0, layout.SourceColumn) + Vec3(0, layout.Cell / 2, 0);
    AddSpout(board, top, flow);
    const int bottomRow = static_cast<int>(layout.Rows.size()) - 1;
    AddDrain(board, CellCenter(layout, bottomRow, layout.SinkColumn) - Vec3(0, layout.Cell / 2, 0), flow,
             last + kSecondsPerPiece);
    board.SetActive(false);
    return level;
}

}  // namespace game::lava_pipes
