/*
 * Sets the angel on a terrace beside the waiting halo and lets her act out the game. AddThrower
 * gives the figure two choreographies of its own and subscribes a Thrower to the controller's
 * events. An aim sets off the wind-up, a throw the follow-through, and the decided throw a stock
 * move that depends on the state of the game. The component only reads the controller, so nothing
 * here changes the rules or the score.
 */
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/scenery/marble.h"
#include "game/minigames/throw_halo/rules/gameplay_controller.h"
#include "game/minigames/throw_halo/rules/throw_controller.h"
#include "game/minigames/throw_halo/scene/pieces.h"

namespace game::throw_halo {

using namespace engine;
using art::Move;

namespace {

constexpr Vec3 kTerraceFoot{0, -0.1f, -6.9f};
constexpr float kTerraceRadius = 2.25f;
constexpr Color kTerraceCarpet = Rgb(0x8E6CF0);
// Stands 1.2 to the side of the throwing place, which has x = 0, but still within the terrace.
constexpr Pose kAngelPose{{1.2f, 0.2f, -6.7f}, {0, 196, 0}, Vec3(0.82f)};
constexpr Vec3 kConfettiPlace{0, 0.5f, -3.5f};

/// Wound up with the hand behind the halo, trembling a little.
art::Choreography WindUp()
{
    const art::Posture taut{.Stretch = 0.93f,
                            .Body = {-4, 14, -6},
                            .Head = {0, 4, 0},
                            .LeftArm = {-40, 0, 70},
                            .RightArm = {0, 10, 100},
                            .LeftLeg = {-25, 0, 12}};
    art::Posture tauter = taut;
    tauter.Time = 0.25f;
    tauter.Stretch = 0.9f;
    // The loop ends in the posture that it starts with, so that it repeats without a jerk.
    art::Posture again = taut;
    again.Time = 0.5f;
    return {"WindUp", art::Ending::Loop, art::Expression::Sly, 0.5f, {taut, tauter, again}};
}

/// Spins on towards the pond after the halo, and watches it fly.
art::Choreography FollowThrough()
{
    const art::Posture flung{.Time = 0.16f,
                             .Lift = 0.25f,
                             .Stretch = 1.08f,
                             .Body = {10, 75, 0},
                             .Head = {-8, 20, 0},
                             .LeftArm = {35, 0, 60},
                             .RightArm = {0, -60, 110},
                             .RightLeg = {40, 0, 0},
                             .Arrival = Ease::OutQuad};
    // Settles back from the 75 degrees of the fling to 60. The limbs aren't named here, so they go
    // back to a posture's defaults.
    const art::Posture watching{.Time = 0.55f, .Body = {0, 60, 0}, .Head = {-6, 20, 0}};
    // Starts from the first wind-up posture, so that the throw carries on from the pose the angel
    // was held in.
    return {"FollowThrough",
            art::Ending::Stay,
            art::Expression::Surprised,
            1,
            {WindUp().Postures.front(), flung, watching}};
}

/// Acts out the player's throws, and takes their outcome to heart.
class Thrower : public Component {
public:
    Thrower(art::Figure& angel, const ThrowHaloController& controller) : _angel(angel), _controller(controller) {}

    void OnAimBegan() { _angel->Animator->SetTrigger("WindUp"); }
    void OnThrowBegan()
    {
        // After a quick tap the wind-up may still be waiting its turn. It is taken back, or it
        // could play after the throw.
        _angel->Animator->ResetTrigger("WindUp");
        _angel->Animator->SetTrigger("FollowThrough");
    }

    void OnThrowDecided(bool isHit)
    {
        const ThrowHaloController& controller = *_controller;
        // The win has to be tested first: a last halo that blesses the last soul leaves no halos
        // either, and must bring cheers, not tears. The state is read at the time of the event, so
        // the controller must have counted the throw before it raises ThrowDecided.
        if (controller.IsWon()) {
            _angel->Play(Move::Cheer);
            // Added to the angel's parent, since the angel's own node is turned and scaled.
            art::PlayEffect(*Node().Parent(), art::Effect::Confetti, kConfettiPlace);
        } else if (!controller.HasHalosLeft()) {
            _angel->Play(Move::Cry);
        } else {
            _angel->Play(isHit ? Move::Jump : Move::Flinch);
        }
    }

private:
    Ref<art::Figure> _angel;
    Ref<const ThrowHaloController> _controller;
};

}  // namespace

void AddThrower(Node& parent, ThrowHaloController& controller)
{
    // Squashed to an ellipse, 2.25 to each side but only about 1.4 to the front and back.
    art::AddDais(parent, kTerraceFoot, kTerraceRadius, kTerraceCarpet).SetLocalScale({1, 1, 0.62f});

    art::Figure& angel = art::AddFigure(parent, art::AngelLook(), kAngelPose);
    // The names must match the triggers that Thrower sets.
    angel.On("WindUp", WindUp()).On("FollowThrough", FollowThrough());
    auto& thrower = angel.Node().Add<Thrower>(angel, controller);
    // ThrowController and GamePlay are followed at once, so both must be set before this is
    // called.
    controller.ThrowController->AimBegan.Add(&thrower, &Thrower::OnAimBegan);
    controller.GamePlay->ThrowBegan.Add(&thrower, &Thrower::OnThrowBegan);
    controller.ThrowDecided.Add(&thrower, &Thrower::OnThrowDecided);
}

}  // namespace game::throw_halo
