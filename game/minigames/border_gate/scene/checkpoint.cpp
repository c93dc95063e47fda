#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/props/checkpoint.h"
#include "game/minigames/border_gate/rules/queue_controller.h"
#include "game/minigames/border_gate/scene/pieces.h"

namespace game::border_gate {
namespace {

using engine::Node;
using engine::Vec3;

/// The barrier stands across the front of the examination, nearer the camera than the platform, its post off to the
/// left.
constexpr engine::Pose kBarrierPose{.Position = {-1.55f, 0, -4.6f}};
constexpr float kBarrierLength = 2.7f;
/// Lifted any steeper, the arm would reach into the top band, which belongs to the HUD.
constexpr float kLiftedDegrees = 62;
constexpr float kLiftSeconds = 0.6f;
/// Behind the platform on the left, turned a little towards the queue; its window faces the camera.
constexpr engine::Pose kBoothPose{.Position = {-2.1f, 0, -0.6f}, .Euler = {0, 160, 0}};
/// The guard keeps the post beside the booth, a little smaller than the souls so that they stay the subject.
constexpr engine::Pose kGuardPose{.Position = {-1.45f, 0, -0.9f}, .Euler = {0, 165, 0}, .Scale = engine::Vec3(0.85f)};
constexpr float kOverTheGuard = 1.5f;
constexpr float kConfettiScale = 0.55f;
/// The rails run down both sides of the queue's carpet, this far from its middle.
constexpr float kRailApart = 0.8f;

/// Lifts the barrier once the last soul of the queue has been judged, and sets the guard cheering, so that the post
/// ends open.
class BarrierLift : public engine::Component {
public:
    engine::Ref<BorderHeavenController> Controller;
    engine::Ref<engine::Node> Hinge;
    engine::Ref<art::Figure> Guard;

protected:
    void OnUpdate() override
    {
        if (_lifted || Controller->Verdicts() == 0 || Controller->CurrentCharacter()) {
            return;
        }
        _lifted = true;
        engine::Tween::RotateLocalZ(*Hinge, kLiftedDegrees, kLiftSeconds).Eased(engine::Ease::OutBack);
        // Over the guard's head, and small, so that it does not hide the cheering.
        const Vec3 above = Guard->Node().ToWorld(Vec3(0, kOverTheGuard, 0));
        art::PlayEffect(Node(), art::Effect::Confetti, above, {.Scale = kConfettiScale});
        Guard->Play(art::Move::Cheer);
    }

private:
    bool _lifted = false;
};

/// An angel in the post's blue cap.
art::Look GuardLook()
{
    art::Look look = art::AngelLook(1);
    look.Hat = art::Headwear::Cap;
    look.HatColor = art::colors::kHeavenInk;
    look.Robe = art::colors::kHeavenBlue;
    look.HasHalo = false;
    return look;
}

}  // namespace

void AddCheckpoint(Node& parent, BorderHeavenController& controller)
{
    Node& root = parent.AddChild("Checkpoint");
    art::AddBooth(root, kBoothPose);
    const QueueController& queue = *controller.QueueController;
    for (const float side : {-kRailApart, kRailApart}) {
        std::vector<Vec3> posts;
        for (std::size_t place = 1; place < queue.QueuePoints.size(); ++place) {
            posts.push_back(queue.QueuePoints[place]->Position() + Vec3(side, 0, 0));
        }
        art::AddQueueRail(root, posts);
    }
    BarrierLift& lift = root.Add<BarrierLift>();
    lift.Controller = controller;
    lift.Hinge = art::AddBarrier(root, kBarrierPose, kBarrierLength);
    lift.Guard = art::AddFigure(root, GuardLook(), kGuardPose, art::Detail::Middle);
}

}  // namespace game::border_gate
