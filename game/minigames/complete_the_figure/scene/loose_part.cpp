#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/art/effects/glow.h"
#include "game/minigames/complete_the_figure/scene/pieces.h"
#include "game/minigames/shared/effect_on_enable.h"

namespace game::complete_the_figure {
namespace {

using namespace engine;

// In the world, whatever the part's scale.
constexpr float kGrabRadius = 0.8f;
constexpr float kGlowSize = 2.5f;
constexpr float kBobHeight = 0.06f;
/// Reaches from the part to behind the figure, so that it touches a ghost when the two overlap on the screen.
constexpr Vec3 kProbeSize{0.5f, 0.5f, 3.6f};

constexpr float kHeldScale = 1.25f;
constexpr float kBobDegreesPerSecond = 150;
constexpr float kRockDegrees = 4;
/// A carried part leans away from its motion by this many degrees for each unit a second.
constexpr float kLean = 3;
constexpr float kMostLean = 25;
constexpr float kResponse = 18;

/// Makes a loose part bob while it waits, swell and lean in the hand, and settle as it is fitted.
class Levitation : public Component {
public:
    Ref<InteractableObject> Part;
    Vec3 Turn{0};
    Ref<SpriteRenderer> Glow;
    Ref<engine::Node> Trail;

private:
    void OnStart() override
    {
        _phase = DecorRandom().Range(0.0f, 360.0f);
        _lastX = Node().Position().x;
    }

    void OnUpdate() override
    {
        const float delta = Time::Delta();
        if (delta <= 0) {
            return;
        }
        const float response = kResponse * delta;
        const float x = Part->Node().Position().x;
        const float speed = (x - std::exchange(_lastX, x)) / delta;
        _phase = Wrap(_phase + kBobDegreesPerSecond * delta, 360);
        _looseness = Lerp(_looseness, Part->IsInteractable ? 1.0f : 0.0f, response);
        _lean = Lerp(_lean, glm::clamp(-speed * kLean, -kMostLean, kMostLean), response);

        Node().SetLocalPosition(kUp * (SinDegrees(_phase) * kBobHeight * _looseness / Part->Node().LocalScale().y));
        Node().SetLocalEuler((Turn + kForward * (CosDegrees(_phase) * kRockDegrees + _lean)) * _looseness);
        Node().SetLocalScale(Lerp(Node().LocalScale().x, Part->IsHeld() ? kHeldScale : 1, response));
        Glow->SetEnabled(Part->IsInteractable);
        Trail->SetActive(Part->IsHeld());
    }

    float _phase = 0;
    float _looseness = 1;
    float _lean = 0;
    float _lastX = 0;
};

}  // namespace

InteractableObject& AddLoosePart(Node& parent, const Attachment& attachment, Vec3 place, const Twin& twin)
{
    const float scale = attachment.LooseScale;
    Node& root = parent.AddChild("LoosePart", {place, art::kFacingCamera - kRight * kShot.Pitch, Vec3(scale)});
    root.Add<RigidBody>().IsKinematic = true;
    root.Add<SphereCollider>(kGrabRadius / scale).IsTrigger = true;
    root.Add<BoxCollider>(kProbeSize / scale, -kForward * kProbeSize / (2 * scale)).IsTrigger = true;

    auto& part = root.Add<InteractableObject>();
    part.BodyPartType = attachment.Type;
    part.InputManager = root.Add<PartInputManager>();
    part.CleanParticle = {AddEffectOnEnable(root, twin.Fitted, kForward * 0.6f, {.Scale = 0.6f}),
                          AddEffectOnEnable(root, art::Effect::Hit, kForward * 0.8f, {.Scale = 0.55f})};

    auto& levitation = AddCenteredModel(root, attachment).Add<Levitation>();
    levitation.Part = part;
    levitation.Turn = attachment.LooseTurn;
    levitation.Glow = art::AddGlow(root, -kForward * (0.4f / scale), kGlowSize / scale, twin.Glow);
    levitation.Trail = art::AddEffect(root, art::Effect::SparkleTrail, Vec3(0), {.Scale = 1.2f / scale}).Node();
    return part;
}

}  // namespace game::complete_the_figure
