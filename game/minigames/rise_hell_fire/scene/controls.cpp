/*
 * Joins the touch area on the canvas to the fire's handler, each holding the other, and sets up
 * the hand that shows the rubbing.
 */
#include "engine/ui/image.h"
#include "game/minigames/rise_hell_fire/scene/pieces.h"

namespace game::rise_hell_fire {
namespace {

using engine::Node;
using engine::Vec3;

// The hand rubs up and down in front of the drum.
constexpr Vec3 kHandLow = kDemonSpot + Vec3(0.9f, 0.2f, -2);
constexpr Vec3 kHandHigh = kDemonSpot + Vec3(0.9f, 2.3f, -2);
constexpr float kHandSeconds = 0.6f;

}  // namespace

void AddControls(Node& parent, Node& canvas, HellFireHandler& handler, engine::Camera& camera)
{
    auto& input = engine::AddTouchArea(canvas, "RubArea").Node().Add<RiseHellFireInputHandler>();
    input.Handler = handler;
    // The scene's builder reads this right after the call, for the tuning and for the drum, so the
    // controls have to be added before the demon.
    handler.HellFireInputHandler = input;

    Node& hint = parent.AddChild("Hint");
    handler.Tutorial = hint.Add<EasyTutorialHandler>();
    // Ping-pong brings the hand back along the same path, so the hint shows both strokes.
    handler.Tutorial->TutorialPhases = {{.RenderingCamera = camera,
                                         .HandActionType = HandActionTypes::Drag,
                                         .FromObject = hint.AddChild("From", {.Position = kHandLow}),
                                         .ToObject = hint.AddChild("To", {.Position = kHandHigh}),
                                         .LoopType = LoopTypes::PingPong,
                                         .Time = kHandSeconds}};
}

}  // namespace game::rise_hell_fire
