/*
 * Assembles one string of the harp and animates it. AddString builds the slot, the pin, the peg
 * and the jewel, ties a rope from peg to jewel, and hands them to a Stringing component. That
 * component reads the pin's state every frame to set the jewel, wings, rope and ripple, and
 * answers the pin's Snapped event with a burst of effects. It does not move the pin itself.
 */
#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/rope_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/effects/pictures.h"
#include "game/minigames/harp_master/scene/pieces.h"

namespace game::harp_master {
namespace {

using namespace engine;

/// Pins are dragged at this depth, clear of the harp and its dais.
constexpr float kPinDepth = -2.4f;
constexpr float kPinRadius = 0.33f;
// Wider than the jewel, so a touch that lands up to 0.22 outside its edge still catches the pin.
constexpr float kGrabRadius = 0.55f;
/// Reaches from a slot towards the camera, so that it meets a pin when the two overlap on the screen.
constexpr Vec3 kSlotReach{0.1f, 0.1f, 3};
constexpr float kRopeRadius = 0.058f;
constexpr Pose kFacingFront{.Euler = {-90, 0, 0}};
const Material kOutlined{.Outline = art::kFigureOutline};

// The rope pays out and reels in by itself, towards the distance between its ends plus one of these.
constexpr float kSlack = 0.3f;
// Negative, so a seated rope is shorter than the distance it spans and stays taut.
constexpr float kTension = -0.08f;
constexpr float kReelSpeed = 3;
constexpr float kTighteningSpeed = 14;
constexpr Vec3 kTwang{5, 0, 0};
constexpr float kBreeze = 1.3f;

constexpr float kHeldScale = 1.25f;
constexpr float kSeatedScale = 0.8f;
constexpr float kBobHeight = 0.06f;
constexpr float kBobDegreesPerSecond = 140;
constexpr float kRipplesPerSecond = 1.6f;
constexpr float kResponse = 18;

/// Brings one string to life: the pin hovers on its wings, the rope sways, the slot calls while the pin is held, and
/// the string twangs as it is seated.
class Stringing : public Component {
public:
    Color Paint;
    Ref<RopeController> Pin;
    Ref<engine::Node> Jewel;
    Ref<art::Wings> Wings;
    Ref<engine::Rope> Rope;
    Ref<engine::Node> Peg;
    Ref<SpriteRenderer> Ripple;

private:
    void OnStart() override
    {
        // A random start keeps the strings from bobbing and swaying in step.
        _phase = DecorRandom().Range(0.0f, 360.0f);
        Pin->Snapped.Add(this, &Stringing::Twang);
    }

    void OnUpdate() override
    {
        const float delta = Time::Delta();
        const bool isLoose = Pin->AllowInteract();
        _phase = Wrap(_phase + kBobDegreesPerSecond * delta, 360);

        // Being seated is tested first, so a seated pin shrinks even while a finger is still on
        // it.
        const float size = !isLoose ? kSeatedScale : Pin->IsHeld() ? kHeldScale : 1;
        // At 60 frames a second the factor is 0.3: each frame closes 30% of the gap to the wanted
        // size.
        Jewel->SetLocalScale(Lerp(Jewel->LocalScale().x, size, kResponse * delta));
        // Only the jewel bobs. The pin's node, which carries the collider, keeps its place.
        Jewel->SetLocalPosition(kUp * (isLoose ? SinDegrees(_phase) * kBobHeight : 0));
        Wings->Effort = Pin->IsHeld() ? 1 : 0.45f;

        // On seating, the target drops from 0.3 above the distance to 0.08 below it. At the
        // tightening speed that takes about 0.03 seconds, where the reeling speed would need 0.13.
        const float length = glm::distance(Peg->Position(), Pin->Node().Position()) + (isLoose ? kSlack : kTension);
        Rope->Length = MoveTowards(Rope->Length, length, (isLoose ? kReelSpeed : kTighteningSpeed) * delta);
        Rope->Gravity.x = CosDegrees(_phase) * kBreeze;

        // A ring lasts 0.625 seconds. Going back to 0 when the pin is let go makes the next hold
        // begin with a small, opaque ring; halfway through, the size is 1.3 and the alpha 0.75.
        _ripple = Pin->IsHeld() ? Wrap(_ripple + kRipplesPerSecond * delta, 1) : 0;
        Ripple->SetEnabled(Pin->IsHeld());
        Ripple->Size = Vec2(Lerp(0.7f, 1.9f, _ripple));
        Ripple->Tint = Paint.WithAlpha(1 - _ripple * _ripple);
    }

    // Takes the pin's position for the slot's, so it relies on the pin being in place when Snapped
    // is raised. The wings shrink to nothing and are not brought back, as a seated pin is done.
    void Twang()
    {
        const Vec3 slot = Pin->Node().Position();
        Rope->Pluck(kTwang);
        Tween::Scale(Wings->Node(), Vec3(0), 0.25f).Eased(Ease::InBack);
        art::PlayEffect(Node(), art::Effect::Sparkles, slot - kForward * 0.4f, {.Tint = Paint});
        PlayNotes(Node(), (slot + Peg->Position()) / 2.0f, Paint, 4);
    }

    float _phase = 0;
    float _ripple = 0;
};

Mesh MeshOf(const char* name, const StringLayout& layout, MeshData (*build)(Surface))
{
    const Surface paint{layout.Paint, 0.9f, 0, 0.3f};
    // The name includes the colour, since the paint is baked into the mesh and one name must not
    // stand for two paints. The lambda copies its captures, so it does not depend on this call's
    // locals.
    return Mesh::Named(fmt::format("harp {} {}", name, static_cast<int>(layout.SlotColor)),
                       [=] { return build(paint); });
}

MeshData BuildJewel(Surface paint)
{
    return shapes::Sphere(kPinRadius, paint, 18)
        .Add(shapes::Ring(kPinRadius, 0.055f, art::surfaces::kBrightGold, 22, 6), kFacingFront)
        .Add(shapes::Prism(shapes::StarOutline(5, 0.15f, 0.075f), 0.08f, 0.025f, art::Glowing(kWhite, 0.7f)),
             {-kForward * (kPinRadius - 0.02f)});
}

/// The jewel's shadow is a blob on the steps, for which a plain ball serves.
Mesh JewelShadow()
{
    constexpr int kShadowSides = 8;
    // One unpainted mesh serves the jewels of every colour.
    return Mesh::Named("harp jewel shadow", [] { return shapes::Sphere(kPinRadius, {}, kShadowSides); });
}

MeshData BuildSocket(Surface paint)
{
    return MeshData()
        .Add(shapes::Ring(0.22f, 0.085f, paint, 22), kFacingFront)
        .Add(shapes::Disc(0.22f, art::Glowing(paint.Albedo.Shaded(0.4f))), kFacingFront);
}

MeshData BuildPeg(Surface paint)
{
    return shapes::Sphere(0.15f, paint, 12);
}

HarpSlot& AddSlot(Node& parent, const StringLayout& layout)
{
    // Turned to the camera, so that the collider's long side runs along the line of sight. A pin
    // hangs nearer the camera than the slot, and would miss a box that pointed straight ahead when
    // seen at an angle.
    Node& node =
        parent.AddChild("Slot", {SlotPlace(layout.Along)}).LookAt(kShot.ToPose().Position).SetLayer(kSlotLayer);
    node.Add<BoxCollider>(kSlotReach, kForward * kSlotReach / 2.0f).IsTrigger = true;
    auto& slot = node.Add<HarpSlot>();
    slot.SlotColor = layout.SlotColor;
    // A sibling of the slot, not its child, so it is neither turned to the camera nor put on the
    // slot's layer.
    AddModel(parent, "Socket", MeshOf("socket", layout, BuildSocket), {SlotPlace(layout.Along)}, kOutlined);
    return slot;
}

RopeController& AddPin(Node& parent, const StringLayout& layout)
{
    Node& node = parent.AddChild("Pin", {{layout.Rest, kPinDepth}});
    // Kinematic, so the pin goes where it is put and does not fall.
    node.Add<RigidBody>().IsKinematic = true;
    node.Add<SphereCollider>(kGrabRadius);
    auto& pin = node.Add<RopeController>();
    pin.Input = node.Add<SnappedInputManager>();
    pin.SlotColor = layout.SlotColor;
    return pin;
}

}  // namespace

HarpString AddString(Node& parent, const StringLayout& layout)
{
    Node& root = parent.AddChild("String");
    HarpSlot& slot = AddSlot(root, layout);
    RopeController& pin = AddPin(root, layout);
    Node& peg = AddModel(root, "Peg", MeshOf("peg", layout, BuildPeg), {PegPlace(layout.Along)}, kOutlined);
    Node& jewel = AddModel(pin.Node(), "Jewel", MeshOf("jewel", layout, BuildJewel), {}, kOutlined);
    jewel.Get<MeshRenderer>().ShadowMesh = JewelShadow();
    Node& back = jewel.AddChild("Back", {{0, 0.04f, 0.05f}, {0, 180, 0}, Vec3(0.44f)});

    // Peg and jewel must exist by now, as the rope is tied to both. The length matches what
    // Stringing wants for a loose pin, so the rope does not reel at the start.
    RopeRenderer& rope = AddRope(root, peg, jewel, glm::distance(peg.Position(), jewel.Position()) + kSlack);
    rope.Radius = kRopeRadius;
    rope.Paint = {layout.Paint, 0.4f, 0, 0.35f};
    rope.Material.Outline = art::kFigureOutline * 0.7f;

    auto& stringing = root.Add<Stringing>();
    stringing.Paint = layout.Paint;
    stringing.Pin = pin;
    stringing.Jewel = jewel;
    stringing.Wings = art::AddWings(back, art::WingStyle::Feathered, art::Detail::Crowd);
    stringing.Rope = rope.Node().Get<Rope>();
    stringing.Peg = peg;
    stringing.Ripple = root.AddChild("Ripple", {SlotPlace(layout.Along) - kForward * 0.15f}).Add<SpriteRenderer>();
    stringing.Ripple->Picture = art::pictures::Ring();
    return {pin, slot};
}

}  // namespace game::harp_master
