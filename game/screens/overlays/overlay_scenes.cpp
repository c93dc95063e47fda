/*
 * Builds the overlays that guide the player: the description line and the tutorial hand. Both
 * roots share a helper that makes them transparent around the chest room. The rest is clips stored
 * under trigger names, so the overlay components need to fire a trigger and not know about the
 * motion. The hand's clips are designed to follow one another, with the lift beginning in the pose
 * where the press ends.
 */
#include "game/screens/overlays/overlay_scenes.h"

#include "engine/scene/node.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/text_styles.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/screens/overlays/mini_game_description_overlay_ui.h"
#include "game/screens/overlays/tutorial_hand_overlay_ui.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

/// A glove over the mark that it leaves on the glass.
struct Hand {
    Image& Ring;
    Image& Glove;

    /// Moves the glove by how high it is off the glass, from 0 to 1.
    Clip Hovering(float seconds, const Keys<float>& heights) const
    {
        Keys<float> scales;
        Keys<Vec3> offsets;
        for (const auto& [time, height, arrival] : heights) {
            // Height drives size and shift together. At 0 the glove has scale 0.92 and no shift,
            // so its fingertip touches the mark; at 0.25 it has scale 0.97 and a shift of (4.5,
            // -6.5); at 1 it has scale 1.12 and the full shift.
            scales.push_back({time, Lerp(0.92f, 1.12f, height), arrival});
            offsets.push_back({time, Vec3(18, -26, 0) * height, arrival});
        }
        return Clip(seconds).Scale(Glove.Node(), scales).Offset(Glove.Node(), offsets);
    }

    Clip Free() const { return Hovering(1.2f, {{0, 0}, {0.6f, 0.25f}, {1.2f, 0}}).Loop(); }

    Clip Click() const
    {
        // The glove is down from 0.3 to 0.42 seconds. The ring jumps from nothing to half size at
        // the touch, then spreads to 1.45 while fading out by 0.85. Height is 1 at both ends, so
        // the loop has no jump.
        return Hovering(0.9f, {{0, 1}, {0.3f, 0, Ease::InQuad}, {0.42f, 0}, {0.9f, 1}})
            .Loop()
            .Scale(Ring.Node(), {{0.29f, 0}, {0.3f, 0.5f}, {0.85f, 1.45f, Ease::OutCubic}})
            .Float(Ring, Ring.Tint.a, {{0.5f, 1}, {0.85f, 0}});
    }

    Clip Press() const
    {
        // Plays once and does not loop. The glove fades in while raised and lands at 0.65, with
        // the ring's pop timed at 0.62 to meet it.
        return Hovering(1, {{0.35f, 1}, {0.65f, 0, Ease::InQuad}})
            .Float(Glove, Glove.Tint.a, {{0, 0}, {0.2f, 1}})
            .Scale(Ring.Node(), PopIn(0.62f));
    }

    Clip Lift() const
    {
        // Undoes the press: the ring shrinks away as the glove rises, and the glove fades once it
        // is up.
        return Hovering(1, {{0.1f, 0}, {0.4f, 1}})
            .Float(Glove, Glove.Tint.a, {{0.65f, 1}, {0.95f, 0}})
            .Scale(Ring.Node(), {{0.1f, 1}, {0.35f, 0, Ease::InBack}});
    }
};

/// Makes the node of an overlay that is not seen from the moment the chest room is won until it has closed.
Node& AddGuidingOverlay(Node& canvas, std::string name)
{
    Node& root = AddScreenElement(canvas, std::move(name));
    auto& group = root.Get<CanvasGroup>();
    // Changing the alpha leaves the nodes active, so the overlay's components stay enabled while
    // unseen.
    RewardedKeysManager::RewardedGameOpening.Add(&group, [&group] { group.Alpha = 0; });
    RewardedKeysManager::RewardedGameClosed.Add(&group, [&group] { group.Alpha = 1; });
    return root;
}

}  // namespace

void AddDescriptionOverlay(Node& canvas)
{
    constexpr float kSeconds = 5;
    Node& root = AddGuidingOverlay(canvas, "MiniGameDescriptionOverlay");
    auto& overlay = root.Add<MiniGameDescriptionOverlayUI>();

    Label& title = AddLabel(root, "Description", "", {}, {.At = anchor::kTop, .Offset = {0, -336}, .Size = {980, 150}});
    FollowSide(title, [](bool heaven) { return ui::TitleStyle(heaven); });
    // Hidden by scale until "Show" pops it in, as the "Idle" clip is empty and moves nothing.
    title.Node().SetLocalScale(0);
    overlay.DescriptionText = title;

    // The line stays opaque until 4.6 seconds and is gone at 5. The event at the very end marks it
    // as finished, so a restart before then shows it again.
    const Clip show = Clip(kSeconds)
                          .Scale(title.Node(), PopIn(0.2f, 0.45f))
                          .Float(title, title.Tint.a, {{kSeconds - 0.4f, 1}, {kSeconds, 0}})
                          .Event(kSeconds, [&overlay] { overlay.OnDescriptionFadedAway(); });
    overlay.Animator = root.Add<Animator>().AddState("Idle", Clip()).AddTriggeredState("Show", show);
}

Node& AddTutorialHandOverlay(Node& canvas)
{
    Node& root = AddGuidingOverlay(canvas, "TutorialHandOverlay");
    // The ring and glove hang from this node, so moving it moves both. The glove's pivot is its
    // fingertip, which therefore stays in place when the glove is scaled.
    Node& fingertip = AddElement(root, "Hand", {.At = anchor::kBottomLeft}).SetActive(false);
    const Hand hand{AddImage(fingertip, "Ring", ui::TouchRing()),
                    AddImage(fingertip, "Glove", ui::Hand(), {.Pivot = ui::kHandFingertip})};

    auto& overlay = root.Add<TutorialHandOverlayUI>();
    overlay.HandTransform = fingertip;
    // The first state holds the hand at scale 0, so switching the node on shows nothing until a
    // trigger is fired.
    overlay.HandAnimator = fingertip.Add<Animator>()
                               .AddState("Hidden", Clip().Scale(fingertip, Keys<float>{{0, 0}}))
                               .AddTriggeredState("Free", hand.Free())
                               .AddTriggeredState("Click", hand.Click())
                               .AddTriggeredState("Drag", hand.Press())
                               .AddTriggeredState("DragEnd", hand.Lift());
    return root;
}

}  // namespace game
