#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "game/art/characters/look.h"

// What tells an angel from an imp. A Look can ask for each; add one yourself to grow it, throw it or take it away.
namespace game::art {

/// The width of the line around figures and their things.
inline constexpr float kFigureOutline = 0.02f;
/// A halo's place under Figure::HeadTop.
inline constexpr engine::Pose kHaloOverHead{.Position = {0, 0.33f, -0.08f}, .Euler = {-4, 0, 8}};
/// A trident's place under Figure::RightHand.
inline constexpr engine::Pose kTridentInHand{.Position = {0.02f, 0.1f, 0.04f}, .Euler = {6, 0, -15}};

/// A pair of wings that beat by themselves, harder when the figure they are on flies.
class Wings : public engine::Component {
public:
    /// The hinges, spread when unturned. They and this node are the game's to turn and scale.
    engine::Ref<engine::Node> Left;
    engine::Ref<engine::Node> Right;
    /// The least they do: 0 is a gentle sway, 1 full flight.
    float Effort = 0;
    /// Multiplies the pace; 0 holds them still.
    float Speed = 1;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Ref<class Figure> _wearer;
    float _phase = 0;
};

/// Two horns, each growing from its own node.
struct Horns {
    engine::Node& Left;
    engine::Node& Right;
};

/// For Figure::Back. They span about 3.
Wings& AddWings(engine::Node& back, WingStyle style, Detail detail = Detail::Hero);
/// Hangs a wing on a new hinge, which it answers: folded when unturned, and spread at this many degrees about z.
engine::Node& Rehinge(engine::Node& wing, float spread);
/// For Figure::HeadTop.
Horns AddHorns(engine::Node& headTop, Detail detail = Detail::Hero);
/// A glowing ring 0.8 across, lying flat around its node.
engine::Node& AddHalo(engine::Node& parent, const engine::Pose& pose = kHaloOverHead, Detail detail = Detail::Hero);
/// 1.8 long, pointing up, with the grip at its node.
engine::Node& AddTrident(engine::Node& parent, const engine::Pose& pose = kTridentInHand, Detail detail = Detail::Hero);

/// One wing that reaches from the origin to +x (or, if it is the left, to -x) and upward.
engine::Mesh WingMesh(WingStyle style, bool isLeft, Detail detail = Detail::Hero);
/// The hero's wing with fewer faces round each feather, which reads the same while it spans a few dozen pixels.
engine::Mesh SmallWingMesh(WingStyle style, bool isLeft);

}  // namespace game::art
