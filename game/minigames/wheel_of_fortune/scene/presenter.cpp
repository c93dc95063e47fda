/*
 * Places the host beside the wheel and ties its moves to the wheel's events. Watch is called for
 * each wheel of the level, so one figure dances, cheers and greets for both.
 */
#include "game/art/scenery/marble.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/wheel_of_fortune/scene/pieces.h"

namespace game::wheel_of_fortune {

using namespace engine;

namespace {

/// Front left of the wheel, turned a little towards it, and as big as a host should be beside a prize.
constexpr Vec3 kSpot{-1.5f, 0.1f, -10.4f};
constexpr float kScale = 0.8f;
constexpr Vec3 kTowardsTheWheel = art::kFacingCamera + Vec3(0, -8, 0);

}  // namespace

// The slices must already be on the wheel, since the loop reaches only those present now; one
// added later would pay without a cheer.
void Presenter::Watch(Wheel& wheel)
{
    wheel.Spun.Add(this, &Presenter::OnSpun);
    wheel.OnTurnComplete.Add(this, &Presenter::OnSettled);
    for (const Ref<Slice>& slice : wheel.Slices) {
        slice->Paid.Add(this, [this](int /*money*/) { OnPaid(); });
    }
}

void Presenter::OnStart()
{
    Figure->Play(art::Move::Greet);
}

void Presenter::OnSpun()
{
    Figure->Play(art::Move::Dance);
}

void Presenter::OnPaid()
{
    Figure->Play(art::Move::Cheer);
}

void Presenter::OnSettled()
{
    Figure->Play(art::Move::Greet);
}

Presenter& AddPresenter(Node& level, const Twin& twin)
{
    Vec3 foot = kSpot;
    if (twin.IsHeaven) {
        art::AddDais(level, kSpot, 0.8f);
        // The feet are lifted to stand on the dais, not in it.
        foot.y += art::kDaisHeight * kScale;
    } else {
        art::AddRockIsle(level, kSpot + Vec3(0, 0.05f, 0), 0.95f, 2);
        foot.y += 0.05f;
    }
    const art::Look look = twin.IsHeaven ? art::AngelLook(1) : art::ImpLook(0);
    Presenter& presenter = level.AddChild("Presenter").Add<Presenter>();
    // The figure hangs on the level and not on the presenter's node, so `foot` is in the level's
    // space.
    presenter.Figure =
        art::AddFigure(level, look, {.Position = foot, .Euler = kTowardsTheWheel, .Scale = Vec3(kScale)});
    return presenter;
}

}  // namespace game::wheel_of_fortune
