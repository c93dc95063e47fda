#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/minigames/stack_hell/scene/pieces.h"

namespace game::stack_hell {

using namespace engine;

MeshData BrimstoneBlock()
{
    constexpr float kSize = kBlockSize;
    constexpr float kRune = kSize * 0.56f;
    constexpr float kRuneDepth = 0.05f;
    MeshData block = shapes::Box(Vec3(kSize), kSize * 0.12f, art::Glowing(Rgb(0xE8421A), 0.42f));
    // A bright inlaid square on each face but the bottom, which reads as gold from every side.
    const MeshData rune = shapes::Box({kRune, kRune, kRuneDepth}, 0.03f, art::Glowing(art::colors::kLemon, 0.75f));
    const float out = kSize / 2 - kRuneDepth / 3;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        block.Add(rune, Pose{.Euler = {0, yaw, 0}}.ToMatrix() * Pose{.Position = {0, 0, -out}}.ToMatrix());
    }
    return block.Add(rune, {{0, out, 0}, {90, 0, 0}});
}

}  // namespace game::stack_hell
