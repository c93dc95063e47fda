/*
 * Sends up a burst of notes that share one white mesh and take their colour from a tint. Each note
 * has two tweens with the same delay and length, one for its flight and one for its size, and the
 * second destroys the note when it ends.
 */
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/minigames/harp_master/scene/pieces.h"

namespace game::harp_master {
namespace {

using namespace engine;

constexpr float kFlightSeconds = 1.3f;
constexpr float kSecondsApart = 0.09f;

/// A white quaver, to be tinted.
MeshData BuildNote()
{
    constexpr Surface kPaint{kWhite, 0.5f, 0, 0.55f};
    const shapes::TubePath flag =
        shapes::Bend({{0.1f, 0.42f, 0}, 0.04f}, {{0.34f, 0.3f, 0}, 0.06f}, {{0.26f, 0.14f, 0}, 0.02f});
    MeshData note = shapes::Rod({{0.1f, 0, 0}, 0.032f}, {{0.1f, 0.42f, 0}, 0.032f}, kPaint, 5);
    note.Add(shapes::Ellipsoid({0.14f, 0.105f, 0.07f}, kPaint, 10), {.Euler = {0, 0, 25}});
    return note.Add(shapes::Tube(flag, kPaint, 5, 5));
}

}  // namespace

void PlayNotes(Node& owner, Vec3 position, Color color, int count)
{
    RandomGenerator& random = DecorRandom();
    for (int i = 0; i < count; ++i) {
        // At scale zero a note stays unseen until its delay has passed.
        Node& note = AddModel(owner, "Note", Mesh::Named("note", BuildNote),
                              {.Euler = kForward * random.Range(-20.0f, 20.0f), .Scale = Vec3(0)},
                              {.Tint = color, .Outline = art::kFigureOutline, .CastsShadow = false});
        // Set apart from the pose above, because the position is in world space, whatever the
        // owner's own place.
        note.SetPosition(position);
        // With four notes the last sets off after 0.27 seconds and is gone after 1.57.
        const float delay = kSecondsApart * static_cast<float>(i);
        // Even notes fly right and odd ones left, so a burst spreads to both sides.
        const float side = i % 2 == 0 ? 1 : -1;
        const Vec3 flight(side * random.Range(0.3f, 1.7f), random.Range(0.3f, 1.8f), -0.6f);
        Tween::Move(note, position + flight, kFlightSeconds).Eased(Ease::OutCubic).Delayed(delay);
        Tween::Scale(note, Vec3(random.Range(0.8f, 1.2f)), kFlightSeconds)
            .Eased(Curve{{0, 0}, {0.15f, 1}, {0.75f, 1}, {1, 0}})
            .Delayed(delay)
            .OnComplete([&note] { note.Destroy(); });
    }
}

}  // namespace game::harp_master
