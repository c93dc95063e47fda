#include <algorithm>

#include "game/minigames/complete_the_figure/scene/pieces.h"

namespace game::complete_the_figure {
namespace {

using namespace engine;
using art::Expression;

// A ghost's opacity swings between these; it is brighter and quicker while its part is in the hand.
constexpr Vec2 kWaitingOpacity{0.4f, 0.58f};
constexpr Vec2 kCallingOpacity{0.7f, 1};
constexpr float kWaitingPulse = 200;
constexpr float kCallingPulse = 620;

/// At the end the camera rises, which brings the figure's face out from under the banner.
constexpr Vec3 kFinalCameraShift{0, 2, 0};
constexpr float kFinalCameraSeconds = 0.7f;

/// Arms held well out, so that what belongs in the hands stands clear of the head.
constexpr Vec3 kArmHeldOut{-22, 0, 66};
constexpr Vec3 kArmRaised{-22, 0, 74};
constexpr Vec3 kArmCheering{15, -20, 122};
/// As high as the cheer's bounce goes, short of the HUD.
constexpr float kCheerLift = 0.1f;

// clang-format off
const art::Choreography kWaiting{"Waiting", art::Ending::Loop, {}, 0, {
    {.Stretch = 0.985f, .Head = {4, 0, -3}, .LeftArm = kArmHeldOut, .RightArm = kArmHeldOut},
    {.Time = 1.3f, .Stretch = 1.02f, .Head = {1, 0, 3}, .LeftArm = kArmRaised, .RightArm = kArmRaised},
    {.Time = 2.6f, .Stretch = 0.985f, .Head = {4, 0, -3}, .LeftArm = kArmHeldOut, .RightArm = kArmHeldOut}}};

/// A fitted part is cheered with arms flung up and a little bounce on the spot: a real leap would carry the halo and
/// horns up under the HUD.
const art::Choreography kCheer{"Cheer", art::Ending::BackToIdle, Expression::Happy, 1, {
    {.Stretch = 0.86f, .LeftArm = {35, 0, 40}, .RightArm = {35, 0, 40}},
    {.Time = 0.2f, .Lift = kCheerLift, .LeftArm = kArmCheering, .RightArm = kArmCheering, .LeftLeg = {20, 0, 12},
     .RightLeg = {-30, 0, 12}, .Arrival = Ease::OutQuad},
    {.Time = 0.4f, .Stretch = 0.88f, .LeftArm = kArmCheering, .RightArm = kArmCheering, .Arrival = Ease::InQuad},
    {.Time = 0.6f}}};
// clang-format on

/// The figure mopes while it is bare, gapes at a part in the hand, shakes its head at a dropped one and cheers a
/// fitted one. The ghosts pulse.
class Reactions : public Component {
public:
    Ref<art::Figure> Figure;
    Ref<FigureLevel> Level;
    Ref<engine::Node> Camera;

private:
    void OnStart() override
    {
        _contentment = Figure->Mood;
        for (const auto& part : Level->InteractableObjects) {
            part->OnPlacedObject.Add(this, &Reactions::Rejoice);
            part->InputManager->ObjectReleased.Add(this, [this, part](Vec3) {
                if (part->IsInteractable) {
                    Figure->Play(art::Move::Refuse);
                }
            });
        }
    }

    void OnUpdate() override
    {
        const bool isAnyHeld = std::ranges::any_of(Level->InteractableObjects, &InteractableObject::IsHeld);
        Figure->Mood = isAnyHeld ? Expression::Surprised : _fitted == 0 ? Expression::Sad : _contentment;

        _phase = Wrap(_phase + (isAnyHeld ? kCallingPulse : kWaitingPulse) * Time::Delta(), 360);
        for (const auto& ghost : Level->Figure->Attachments) {
            if (ghost->IsMissing) {
                Pulse(*ghost);
            }
        }
    }

    void Pulse(const BodyPartBehaviour& ghost) const
    {
        const bool isCalling = std::ranges::any_of(Level->InteractableObjects, [&](const auto& part) {
            return part->IsHeld() && part->BodyPartType == ghost.BodyPartType;
        });
        const Vec2 opacity = isCalling ? kCallingOpacity : kWaitingOpacity;
        for (const auto& renderer : ghost.Node().FindAllInChildren<MeshRenderer>()) {
            renderer->Material.Tint.a = Lerp(opacity.x, opacity.y, (SinDegrees(_phase) + 1) / 2);
        }
    }

    void Rejoice()
    {
        if (++_fitted < std::ssize(Level->InteractableObjects)) {
            Figure->Animator->SetTrigger(kCheer.Name);
        } else {
            // Two parts fitted in one frame would otherwise leave a jump waiting to cut the ending short.
            Figure->Play(art::Move::Idle).Animator->ResetTrigger("Idle");
            Figure->Animator->ResetTrigger(kCheer.Name);
            Figure->Animator->SetTrigger(kWhole);
            Tween::Move(*Camera, Camera->Position() + kFinalCameraShift, kFinalCameraSeconds).Eased(Ease::OutCubic);
        }
    }

    Expression _contentment = Expression::Happy;
    int _fitted = 0;
    float _phase = 0;
};

}  // namespace

void AddReactions(art::Figure& figure, FigureLevel& level, Camera& camera)
{
    figure.On("Idle", kWaiting).On(kCheer.Name, kCheer);
    auto& reactions = figure.Node().Add<Reactions>();
    reactions.Figure = figure;
    reactions.Level = level;
    reactions.Camera = camera.Node();
}

}  // namespace game::complete_the_figure
