/*
 * Builds one hanging rope with its post and handle, and animates it. AddShapeRope makes the post
 * and handle first, because the rope's length is measured between them, then wires the same nodes
 * into a ShapeRope for the rules and a RopeLife for the look. RopeLife polls the handle every
 * frame to drive the jewel, the ripple and the breeze, while trades of posts reach it through the
 * Exchanged event.
 */
#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/rope_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/effects/pictures.h"
#include "game/minigames/rope_shapes/scene/pieces.h"

namespace game::rope_shapes {
namespace {

using namespace engine;

constexpr float kHandleRadius = 0.36f;
/// Wider than the handle, so that a thumb need not be exact.
constexpr float kGrabRadius = 0.6f;
constexpr float kRopeRadius = 0.075f;
/// Two ropes touch when their tubes come within a hair of each other.
constexpr float kRopeReach = kRopeRadius + 0.02f;
/// Heavy enough that a rope which has traded posts settles before it can swing back into the other.
constexpr float kRopeDrag = 6;
// Along z, at right angles to the plane the ropes hang in, so the twang does not push a rope
// sideways into its neighbour.
constexpr Vec3 kPluck{0, 0, -3.5f};
const Material kOutlined{.Outline = art::kFigureOutline};

constexpr float kHeldScale = 1.3f;
constexpr float kGrabSquash = 0.7f;
constexpr float kGrabSquashSeconds = 0.22f;
constexpr float kBobHeight = 0.05f;
// One full cycle takes 360 / 150 = 2.4 seconds, for the bob and the breeze alike.
constexpr float kBobDegreesPerSecond = 150;
constexpr float kRipplesPerSecond = 1.5f;
// Share of the remaining gap closed per second: at 60 frames a second, 16 / 60 or about 27% each
// frame.
constexpr float kResponse = 16;
/// A gentle sideways sway, too small to bring two ropes together.
constexpr float kBreeze = 0.7f;

MeshData BuildHandle(Color paint, bool isMain)
{
    const Surface jewel{paint, 0.9f, 0, 0.42f};
    // The glowing bead's centre lies about 0.351 from the middle, just inside the 0.36 radius, so
    // roughly its outer half shows as a highlight.
    MeshData handle = shapes::Sphere(kHandleRadius, jewel, 20)
                          .Add(shapes::Ring(kHandleRadius * 0.55f, 0.07f, art::surfaces::kBrightGold, 20, 6),
                               {kUp * (kHandleRadius * 0.82f)})
                          .Add(shapes::Sphere(0.07f, art::Glowing(kWhite)), {{-0.13f, 0.15f, -0.29f}});
    if (isMain) {
        // A main rope's handle wears a star: it is the one that trades posts.
        handle.Add(shapes::Prism(shapes::StarOutline(5, 0.2f, 0.09f), 0.08f, 0.025f, art::surfaces::kBrightGold),
                   {-kForward * (kHandleRadius - 0.02f)});
    }
    return handle;
}

// The knob is centred on the origin because the rope's length is measured to that point.
MeshData BuildPost()
{
    return shapes::Rod({{0, 0, 0.3f}, 0.06f}, {Vec3(0), 0.06f}, art::surfaces::kGold)
        .Add(shapes::Sphere(0.15f, art::surfaces::kBrightGold, 14));
}

/// Brings one rope to life: it sways, its handle bobs at rest, swells and ripples while it is held, and the rope twangs
/// with a burst of sparkles at both posts whenever it trades them.
class RopeLife : public Component {
public:
    Color Paint;
    Ref<ShapeRope> Shape;
    Ref<ShapeRopeController> Handle;
    // A child of the handle's node, so scaling and bobbing it leaves the handle's position and
    // grab collider alone.
    Ref<engine::Node> Jewel;
    Ref<engine::Rope> Rope;
    Ref<SpriteRenderer> Ripple;

private:
    void OnStart() override
    {
        // A random start keeps the ropes from bobbing and swaying in step.
        _phase = DecorRandom().Range(0.0f, 360.0f);
        Shape->Exchanged.Add(this, &RopeLife::OnExchanged);
    }

    void OnUpdate() override
    {
        const float delta = Time::Delta();
        const bool isHeld = Handle->IsHeld();
        // Compared with the last frame, so the squash and sparkles start once per grab and not on
        // every held frame.
        if (isHeld && !_wasHeld) {
            Grabbed();
        }
        _wasHeld = isHeld;
        _phase = Wrap(_phase + kBobDegreesPerSecond * delta, 360);
        Rope->Gravity.x = CosDegrees(_phase) * kBreeze;
        // The grab tween has the scale to itself while it runs; easing here as well would fight
        // it. Afterwards this holds the swell, or shrinks the jewel back to 1 after release.
        if (!Tween::IsTweening(*Jewel)) {
            Jewel->SetLocalScale(Vec3(Lerp(Jewel->LocalScale().x, isHeld ? kHeldScale : 1, kResponse * delta)));
        }
        Jewel->SetLocalPosition(kUp * (isHeld ? 0 : SinDegrees(_phase) * kBobHeight));

        // Back to 0 on release, so the next hold begins with a fresh, small ring.
        _ripple = isHeld ? Wrap(_ripple + kRipplesPerSecond * delta, 1) : 0;
        Ripple->SetEnabled(isHeld);
        Ripple->Size = Vec2(Lerp(0.9f, 2.2f, _ripple));
        // Squaring keeps the ring strong early on: halfway its alpha is still 0.75. It reaches 0
        // as the size peaks, which hides the jump back to the small ring.
        Ripple->Tint = Paint.WithAlpha(1 - _ripple * _ripple);
    }

    void Grabbed()
    {
        // A quick second grab can come while the first tween still runs, and both would then set
        // the scale.
        Tween::CancelAll(*Jewel);
        Jewel->SetLocalScale(Vec3(kGrabSquash));
        Tween::Scale(*Jewel, Vec3(kHeldScale), kGrabSquashSeconds).Eased(Ease::OutBack);
        art::PlayEffect(Node(), art::Effect::Sparkles, Handle->Node().Position(), {.Scale = 0.6f, .Tint = Paint});
    }

    void OnExchanged(ShapeRope& /*other*/)
    {
        Rope->Pluck(kPluck);
        // Both ropes of a trade raise the event, so each one sparkles at its own post and the
        // other rope can be ignored.
        if (const Ref<engine::Node> post = Shape->Pin.Start.Attach->Target) {
            art::PlayEffect(Node(), art::Effect::Sparkles, post->Position(), {.Scale = 0.8f, .Tint = Paint});
        }
    }

    float _phase = 0;
    float _ripple = 0;
    bool _wasHeld = false;
};

/// What the rules hold of a handle, and what the look moves.
struct Handle {
    ShapeRopeController& Controller;
    engine::Node& Jewel;
};

Handle AddHandle(Node& parent, const RopeLayout& layout, Color paint)
{
    Node& node = parent.AddChild("Handle", {{layout.HandleX, kHandleHeight, kRopeDepth}});
    // Kinematic, so gravity and the rope's pull do not move the handle; it goes where its position
    // is set.
    node.Add<RigidBody>().IsKinematic = true;
    node.Add<SphereCollider>(kGrabRadius);
    auto& handle = node.Add<ShapeRopeController>();
    handle.SlotColor = layout.SlotColor;
    const bool isMain = layout.Type == ShapeRope::PinType::Main;
    // The name carries both things the mesh depends on, colour and type, so handles that look
    // different never share a name.
    const Mesh mesh = Mesh::Named(fmt::format("rope handle {} {}", static_cast<int>(layout.SlotColor), isMain),
                                  [paint, isMain] { return BuildHandle(paint, isMain); });
    Node& jewel = AddModel(node, "Jewel", mesh, {}, kOutlined);
    art::AddGlow(jewel, Vec3(0), 1.5f, paint.WithAlpha(0.55f));
    return {handle, jewel};
}

}  // namespace

ShapeRope& AddShapeRope(Node& parent, const RopeLayout& layout)
{
    const Color paint = PaintOf(layout.SlotColor);
    Node& root = parent.AddChild("ShapeRope");
    Node& post = AddModel(root, "Post", Mesh::Named("rope post", BuildPost), {{layout.PostX, kPostHeight, kRopeDepth}},
                          kOutlined);
    const Handle handle = AddHandle(root, layout, paint);

    // Straight-line distance plus slack: a handle right below its post is 3.1 + 0.55 = 3.65 away,
    // so a slack of 0.3 gives a rope 3.95 long.
    const float length = glm::distance(post.Position(), handle.Controller.Node().Position()) + layout.Slack;
    RopeRenderer& renderer = AddRope(root, post, handle.Controller.Node(), length);
    renderer.Radius = kRopeRadius;
    renderer.Paint = {paint, 0.4f, 0, 0.35f};
    renderer.Material.Outline = art::kFigureOutline * 0.7f;
    auto& simulated = renderer.Node().Get<Rope>();
    simulated.Reach = kRopeReach;
    simulated.Drag = kRopeDrag;

    auto& rope = root.Add<ShapeRope>();
    rope.Type = layout.Type;
    rope.SimulatedRope = renderer.Node();
    // Stays the post the rope was built on. The post it hangs from at the moment is
    // Pin.Start.Attach->Target, which a trade changes.
    rope.StartPoint = post;
    rope.EndPoint = handle.Controller.Node();
    rope.Pin = PinOf(renderer.Node(), post, handle.Controller.Node());

    auto& life = root.Add<RopeLife>();
    life.Paint = paint;
    life.Shape = rope;
    life.Handle = handle.Controller;
    life.Jewel = handle.Jewel;
    life.Rope = simulated;
    // Hung on the handle's node and not on the jewel, so the jewel's squash and swell do not
    // distort the ring's size.
    life.Ripple = handle.Controller.Node().AddChild("Ripple", {kForward * 0.1f}).Add<SpriteRenderer>();
    life.Ripple->Picture = art::pictures::Ring();
    return rope;
}

}  // namespace game::rope_shapes
