/*
 * Builds the floating bubbles and key slots as flat pictures in a small world of their own, seen
 * by an orthographic camera that draws over the game. Sizes are written in pixels and turned into
 * world units by kPixel; inside a bubble they are written in radii, because its root node is
 * scaled to the radius. AddFloatingOverlays puts together the key slots, the key bubble and the
 * two money bubbles, each under an inactive overlay node, and then hands them to the handler with
 * the camera. Animations run in unscaled time, so they go on while the game is slowed or paused.
 */
#include "game/meta/bubbles/bubbles_scene.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/effects/pictures.h"
#include "game/art/palette.h"
#include "game/art/props/bubble.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/text_styles.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/face/layers.h"
#include "game/meta/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/meta/bubbles/key_bubble.h"
#include "game/meta/bubbles/key_slots.h"
#include "game/meta/bubbles/money_bubble.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

/// One screen pixel, in this world.
constexpr float kPixel = Floating3DItemOverlayUIsHandler::kScreenWidth / Screen::kWidth;
/// High above every mini-game, whose bodies and rays must not meet a bubble.
constexpr Vec2 kWorldOrigin{0, 300};

// In pixels.
constexpr float kBubbleRadius = 126;
constexpr float kBubbleSpeed = 210;
constexpr float kSlotSize = 112;
constexpr float kSlotRow = -202;

/// Everything here is a flat picture, so these decide what lies on what.
enum Order { kSlotShade, kSlot, kSlotKey, kHalo, kRays, kFilm, kPrize, kBadge, kFlyingKey };

// The width is in the units of the parent: radii inside a bubble, pixels inside a key slot.
SpriteRenderer& AddPicture(Node& parent, const Sprite& sprite, Vec2 place, float width, Order order)
{
    SpriteRenderer& picture = AddWorldPicture(parent, "Picture", sprite, {place, 0}, width);
    picture.FacesCamera = false;
    picture.Order = order;
    return picture;
}

// The scale is in pixels. The action keeps a reference to the node, so it must not be called once
// that node is gone. The effect hangs on the node's parent, so it outlasts the node's own
// shrinking to nothing.
Action Glitter(Node& where, float scale)
{
    return [&where, scale] {
        art::PlayEffect(*where.Parent(), art::Effect::Sparkles, where.Position(),
                        {.Scale = scale * kPixel, .Mode = TimeMode::Unscaled});
    };
}

/// The parts of a bubble, measured in its radius.
struct Bubble {
    // Body is what the clips stretch and scale. The root above it keeps its scale, so the
    // collider's radius stays constant while the picture wobbles.
    Node& Body;
    Node& Prize;
    SpriteRenderer& Ring;

    // The first and last keys are equal, so the loop has no jump. Width and height change against
    // each other, 1.05 by 0.95 for instance, which keeps the area almost the same.
    Clip Floating() const
    {
        return Clip(2.4f)
            .Loop()
            .Stretch(Body, {{0, Vec3(1)}, {0.6f, {1.05f, 0.95f, 1}}, {1.8f, {0.96f, 1.04f, 1}}, {2.4f, Vec3(1)}})
            .Turn(Prize, {{0, {0, 0, -9}}, {1.2f, {0, 0, 9}}, {2.4f, {0, 0, -9}}});
    }

    Clip Appearing() const { return Clip(0.5f).Scale(Body, PopIn(0, 0.5f)); }

    Clip Bouncing() const
    {
        return Clip(0.6f).Stretch(
            Body, {{0, Vec3(1)}, {0.1f, {0.84f, 1.14f, 1}}, {0.28f, {1.1f, 0.9f, 1}}, {0.6f, Vec3(1), Ease::OutBack}});
    }

    // The body swells to 1.25 in 0.07 s and is gone at 0.08 s. The ring, hidden at scale 0 until
    // then, grows from 1 to 2 while it fades out by 0.45 s.
    Clip Popping() const
    {
        return Clip(0.8f)
            .Scale(Body, {{0, 1}, {0.07f, 1.25f, Ease::OutQuad}, {0.08f, 0}})
            .Scale(Ring.Node(), {{0.05f, 0}, {0.06f, 1}, {0.45f, 2, Ease::OutCubic}})
            .Float(Ring, Ring.Tint.a, {{0.1f, 1}, {0.45f, 0}})
            .Event(0, Glitter(Body, 1.4f * kBubbleRadius));
    }

    // The states and triggers are found by name, so a renamed one must also be changed wherever it
    // is triggered. A hit is taken up only from Floating: during a bounce or a pop it has no
    // transition to follow.
    Animator& Animate(Clip popping) const
    {
        return AddUnscaledAnimator(*Body.Parent())
            .AddTriggeredState("Reset", Appearing(), "Floating")
            .AddState("Floating", Floating())
            .AddState("Hit", Bouncing())
            .AddTriggeredState("Pop", std::move(popping))
            .AddTransition({.From = "Floating", .To = "Hit", .Trigger = "Hit", .Fade = 0.05f})
            .AddTransition({.From = "Hit", .To = "Floating", .AtEnd = true, .Fade = 0.3f});
    }
};

/// Makes the node of an overlay whose bubble sets off from this many pixels beside the middle, clear of the play.
Node& AddBubbleNode(Node& overlays, const std::string& name, Vec2 start)
{
    // The overlay holds the starting place and the bubble stays at its origin, so setting the
    // bubble's local position to zero brings it back to the start.
    Node& overlay = overlays.AddChild(name + "Overlay", {.Position = {start * kPixel, 0}}).SetActive(false);
    return overlay.AddChild(name).SetLocalScale(kBubbleRadius * kPixel);
}

Bubble StageBubble(Floating3DItemOverlayUIElement& element, Color halo)
{
    Node& root = element.Node();
    // At 210 pixels per second, a flight of 1050 pixels takes 5 s.
    element.Speed = kBubbleSpeed * kPixel;
    element.MovementCurve = {{0, 0}, {0.4f, 0.5f}, {1, 1}};
    element.OnlyBounceFromEdges = true;
    // A radius of 1 is scaled by the root to 126 pixels, the size of the drawn bubble. The edge
    // bouncing reads this collider to keep the bubble inside the screen.
    element.Collider = root.Add<SphereCollider>(1.0f);
    element.Collider->IsTrigger = true;

    Node& body = root.AddChild("Body");
    // The tinted disc keeps the prize readable over white clouds and bright lava alike.
    AddPicture(body, ui::Plate(100), {}, 1.98f, kHalo).Tint = halo;
    art::AddRays(body, Vec3(0), 2, art::colors::kPaleGold).Order = kRays;
    art::AddBubble(body).Get<SpriteRenderer>().Order = kFilm;
    // The ring hangs on the root and not on the body, since the body is scaled to 0 just when the
    // ring has to show.
    SpriteRenderer& ring = AddPicture(root, {.Picture = art::pictures::Ring(), .Size = Vec2(1)}, {}, 2.4f, kFilm);
    ring.Node().SetLocalScale(0);
    return {body, body.AddChild("Prize"), ring};
}

void AddKeyBubble(Node& overlays)
{
    auto& element = AddBubbleNode(overlays, "KeyBubble", {-390, 300}).Add<Floating3DRewardedKeyBubbleUIElement>();
    const Bubble bubble = StageBubble(element, Rgb(0x6830E8, 0.85f));
    element.KeyObject = AddPicture(bubble.Prize, ui::KeyIcon(), {}, 1.6f, kPrize).Node();
    element.Animator = bubble.Animate(bubble.Popping());
    element.Node().Parent()->Add<Floating3DRewardedKeyBubbleOverlayUI>(element);
}

void AddPrizeTag(Node& body, bool heaven)
{
    // The badge sits on the rim: 0.72 to the right and 0.72 up is about 1.02 radii from the
    // centre. Being on the body, it vanishes with it in the pop.
    AddPicture(body, ui::VideoIcon(), {0.72f, 0.72f}, 0.85f, kBadge);
    auto& amount = body.AddChild("Amount", {.Position = {0, -0.68f, 0}}).Add<TextRenderer>();
    amount.Text = "+" + std::to_string(Floating3DRewardedMoneyBubbleUIElement::kPrize);
    amount.Style = ui::TitleStyle(heaven, 0.62f);
    amount.Box = {2, 1};
    amount.Order = kBadge;
}

void AddMoneyBubble(Node& overlays, bool heaven)
{
    const OverlayTypes type = heaven ? OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI
                                     : OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
    Node& root = AddBubbleNode(overlays, heaven ? "HeavenMoneyBubble" : "HellMoneyBubble", {390, heaven ? 300 : -20});
    // The type given here and the one given to the overlay below must agree, as they stand for the
    // same bubble.
    auto& element = root.Add<Floating3DRewardedMoneyBubbleUIElement>(type);
    const Bubble bubble = StageBubble(element, heaven ? Rgb(0x1060F0, 0.85f) : Rgb(0x480840, 0.85f));
    for (const Vec2& place : {Vec2(-0.36f, -0.06f), Vec2(0.36f, -0.06f), Vec2(0, 0.2f)}) {
        // The icon in the middle is the front one. All three share one drawing order, so it is
        // made larger and moved a pixel towards the camera.
        const bool isFront = place.x == 0;
        AddPicture(bubble.Prize, heaven ? ui::CoinIcon() : ui::GemIcon(), place, isFront ? 1.15f : 0.9f, kPrize)
            .Node()
            .Translate(kForward * (isFront ? -kPixel : 0));
    }
    AddPrizeTag(bubble.Body, heaven);

    // The detector has to exist before the clip is finished, because the clip's last event is its
    // cue.
    element.EventTriggerDetector = root.Add<AnimEventTriggerDetector>();
    Clip popping = bubble.Popping();
    // The cue comes at the very end of the pop, at 0.8 s, long after the bubble has vanished from
    // sight.
    element.Animator = bubble.Animate(popping.Event(popping.Length(), element.EventTriggerDetector->Cue()));
    root.Parent()->Add<Floating3DRewardedMoneyBubbleOverlayUI>(type, element);
}

KeySlotRect3DOverlayUIElement& AddKeySlot(Node& overlay, float column)
{
    // With this scale the pictures below are sized in pixels, while the slot's own Size and Offset
    // are converted by hand.
    Node& root = overlay.AddChild("KeySlot").SetLocalScale(kPixel);
    auto& slot = root.Add<KeySlotRect3DOverlayUIElement>();
    slot.Anchor = {0.5f, 1};
    slot.Size = Vec2(kSlotSize * kPixel);
    // Columns -1, 0 and 1 put the slots 112 pixels apart, side by side without a gap, 202 pixels
    // below the anchor.
    slot.Offset = Vec2(column * kSlotSize, kSlotRow) * kPixel;

    constexpr float kKeySize = 0.86f * kSlotSize;
    AddPicture(root, ui::Plate(30), {}, 0.86f * kSlotSize, kSlotShade).Tint = Rgb(0x20145A, 0.45f);
    AddPicture(root, ui::Slot(), {}, kSlotSize, kSlot);
    // The faint silhouette shares its order with the slot and lies under the real key, so it shows
    // where a key is still missing.
    AddPicture(root, ui::KeySilhouette(), {}, kKeySize, kSlot).Tint.a = 0.3f;
    Node& key = AddPicture(root, ui::KeyIcon(), {}, kKeySize, kSlotKey).Node();
    AddUnscaledAnimator(key).AddState(
        "Landing", Clip(0.45f).Scale(key, {{0, 1.9f}, {0.45f, 1, Ease::OutBounce}}).Event(0, Glitter(key, 70)));
    slot.ActiveKey = key;
    return slot;
}

void AddKeySlots(Node& overlays)
{
    Node& root = overlays.AddChild("KeySlotsOverlay").SetActive(false);
    auto& overlay = root.Add<KeySlotsRect3DOverlayUI>();
    for (const float column : {-1.0f, 0.0f, 1.0f}) {
        overlay.KeySlots.emplace_back(AddKeySlot(root, column));
    }

    // Scaled like a bubble, so that the flying key, 1.6 radii or about 202 pixels wide, begins at
    // the size of the prize in the key bubble.
    Node& moving = root.AddChild("MovingKey").SetLocalScale(kBubbleRadius * kPixel).SetActive(false);
    art::AddEffect(moving, art::Effect::SparkleTrail, Vec3(0), {.Mode = TimeMode::Unscaled});
    art::AddGlow(moving, Vec3(0), 3, art::colors::kHolyLight).Order = kBadge;
    Node& key = AddPicture(moving, ui::KeyIcon(), {}, 1.6f, kFlyingKey).Node();
    AddUnscaledAnimator(moving).AddState("Flying", Clip(0.8f)
                                                       .Scale(key, {{0, 1}, {0.2f, 1.45f, Ease::OutBack}, {0.8f, 0.8f}})
                                                       .Turn(key, {{0, {}}, {0.6f, {0, 0, -360}, Ease::OutCubic}}));
    overlay.MovingKey = moving;
}

Camera& AddOverlayCamera(Node& root)
{
    // One unit in front of the pictures with a far plane of 2, the camera reaches one unit behind
    // them.
    auto& camera = root.AddChild("OverlayCamera", {.Position = -kForward}).Add<Camera>();
    camera.IsOrthographic = true;
    camera.FarPlane = 2;
    // Nothing is cleared, so the picture drawn earlier stays visible around the bubbles.
    camera.Clear = Backdrop::Nothing;
    camera.CullingMask = MaskOf(kUiLayer);
    camera.Order = draw_order::kFloatingOverlayCamera;
    return camera;
}

}  // namespace

Floating3DItemOverlayUIsHandler& AddFloatingOverlays(Node& canvas)
{
    Node& root = AddElement(canvas, "FloatingOverlays", {.At = anchor::kBottomLeft, .Offset = kWorldOrigin});
    Node& overlays = root.AddChild("Overlays");
    AddKeySlots(overlays);
    AddKeyBubble(overlays);
    AddMoneyBubble(overlays, true);
    AddMoneyBubble(overlays, false);
    // The handler comes last, when all the overlays already stand under the node it is given.
    return root.Add<Floating3DItemOverlayUIsHandler>(AddOverlayCamera(root), overlays);
}

}  // namespace game
