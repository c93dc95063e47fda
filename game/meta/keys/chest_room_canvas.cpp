/*
 * Builds the screen of a chest room: heading, row of keys, hint, and the offer of more keys. The
 * keys and the two buttons are handed to the room, which spends, resets, shows and hides them; the
 * animators made here answer the triggers that KeyBehaviour sets. The row and the offer take up
 * nearly the same place above the foot of the screen, so KeyTray fades the row while the offer is
 * up.
 */
#include "engine/scene/node.h"
#include "game/art/ui/clips.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/text_styles.h"
#include "game/face/layers.h"
#include "game/meta/keys/chest_room.h"
#include "game/meta/keys/chest_room_scene.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/screens/popups/card.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

/// The upper edge of the banner advert; the rows are measured from there.
constexpr Anchor kFoot{{0.5f, 0.06f}, {0.5f, 0.06f}};
constexpr float kKeyRow = 184;
constexpr float kOfferRow = 206;
constexpr float kDeclineRow = 62;

// The rim of a slot is 180 wide, which leaves a gap of 10 between neighbours.
constexpr float kKeySpacing = 190;

void AddHeading(Node& canvas, bool heaven)
{
    Node& title = AddLabel(canvas, "Heading", heaven ? "Holy Hoard" : "Devil's Stash", ui::TitleStyle(heaven, 66),
                           {.At = anchor::kTop, .Offset = {0, -200}, .Size = {330, 120}})
                      .Node();
    AddUnscaledAnimator(title).AddState("Entrance", Clip(0.6f).Scale(title, PopIn(0.2f)));
}

KeyBehaviour& AddKey(Node& tray, int index)
{
    // Staggers the keys, which come in at steps of 0.12 seconds from left to right.
    const float delay = 0.12f * static_cast<float>(index);
    // Indexes 0, 1 and 2 give -190, 0 and 190, so the row is centred for three keys and would need
    // another middle for more.
    const Vec2 place{kKeySpacing * static_cast<float>(index - 1), 0};
    Node& slot =
        AddImage(tray, "KeySlot", ui::Plate(30), {.Offset = place, .Size = {164, 164}}, Rgb(0x20145A, 0.6f)).Node();
    AddImage(slot, "Rim", ui::Slot(), {.Size = {180, 180}});
    // Stays behind in the slot when the key is spent, since the clips below move only the key's
    // picture.
    ui::AddPicture(slot, "Silhouette", ui::KeySilhouette(), {}, 1.15f, kWhite.WithAlpha(0.25f));
    Node& picture = ui::AddPicture(slot, "Key", ui::KeyIcon(), {}, 1.25f).Node();

    // Begins and ends upright, so that the loop has no jump.
    const Clip swaying = Clip(1.6f).Loop().Turn(picture, {{0, {}}, {0.4f, {0, 0, 8}}, {1.2f, {0, 0, -8}}, {1.6f, {}}});
    // The key swells to 1.4 in the first 0.12 seconds, then shrinks to nothing by 0.4 while it
    // rises and turns.
    const Clip leaving = Clip(0.4f)
                             .Scale(picture, {{0, 1}, {0.12f, 1.4f, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}})
                             .Offset(picture, {{0, {}}, {0.4f, {0, 260, 0}, Ease::InQuad}})
                             .Turn(picture, {{0, {}}, {0.4f, {0, 0, 200}, Ease::InQuad}});
    auto& key = slot.Add<KeyBehaviour>();
    key.Animator = AddUnscaledAnimator(slot)
                       .AddTriggeredState("Reset", Clip(0.6f + delay).Scale(picture, PopIn(0.25f + delay)), "Swaying")
                       .AddState("Swaying", swaying)
                       .AddTriggeredState("Use", leaving);
    return key;
}

/// It comes up late, so that a player who is still tapping chests does not press it by accident.
void PopUpLate(Node& button, float delay, bool throbs)
{
    AddUnscaledAnimator(button)
        .AddState("Entrance", Clip(delay + 0.35f).Scale(button, PopIn(delay)))
        .AddState("Waiting", throbs ? art::ui::Throb(button) : Clip())
        .AddTransition({.From = "Entrance", .To = "Waiting", .AtEnd = true});
}

void AddOffer(ChestOpeningMetaMiniGameManager& room, Node& canvas)
{
    room.WatchRewardedButton =
        ui::AddTextButton(canvas, "MoreKeysButton", "+3 Keys", ui::Hue::Green,
                          {.At = kFoot, .Offset = {0, kOfferRow}, .Size = {660, 200}}, ui::VideoIcon());
    ui::AddPicture(room.WatchRewardedButton->Node(), "Key", ui::KeyIcon(), {310, 80}, 1.1f);
    room.NoThanksButton = AddNoThanksButton(canvas, {.At = kFoot, .Offset = {0, kDeclineRow}});
    PopUpLate(room.WatchRewardedButton->Node(), 0.4f, true);
    PopUpLate(room.NoThanksButton->Node(), 0.7f, false);
}

/// Shows the keys on its node only while the offer for more is not in their place.
class KeyTray : public Component {
public:
    explicit KeyTray(engine::Node& offer) : _offer(offer) {}

private:
    // The last visit may have ended with the offer up and the keys faded out.
    void OnEnable() override { Node().Get<CanvasGroup>().Alpha = 1; }
    void OnUpdate() override
    {
        constexpr float kFadeSeconds = 0.4f;
        float& alpha = Node().Get<CanvasGroup>().Alpha;
        // Fades out over 0.4 seconds but returns at once: a frame of 0.1 seconds takes off 0.25,
        // and the maximum stops it at zero. Unscaled time keeps the fade going while the game's
        // time stands still.
        alpha = _offer->IsActive() ? std::max(0.0f, alpha - Time::UnscaledDelta() / kFadeSeconds) : 1;
    }

    Ref<engine::Node> _offer;
};

}  // namespace

void AddChestRoomCanvas(ChestOpeningMetaMiniGameManager& room, bool heaven)
{
    // A canvas is measured from the origin of the world, and the room stands far from there.
    Node& origin = room.Node().AddChild("Screen").SetPosition(Vec3(0));
    Node& canvas = AddCanvas(origin, "Canvas", draw_order::kMetaScreenCanvas).Node();
    AddImage(canvas, "Shade", ui::Fade(),
             {.At = anchor::kBottomEdge, .Offset = {0, -8}, .Size = {16, 560}, .Pivot = {0.5f, 0}}, VeilColor(heaven));
    AddHeading(canvas, heaven);

    Node& tray = AddElement(canvas, "Keys", {.At = kFoot, .Offset = {0, kKeyRow}});
    for (int index = 0; index < RewardedKeysManager::kKeysForARoom; ++index) {
        // The order here is the order of spending, as the room takes the first free key, so the
        // row empties from the left.
        room.KeyBehaviours.emplace_back(AddKey(tray, index));
    }
    AddLabel(tray, "Hint", "Pick a chest!", ui::CaptionStyle(ui::InkOf(heaven), 56),
             {.Offset = {0, -128}, .Size = {600, 90}});
    // Has to come before the KeyTray below, which needs the button made here.
    AddOffer(room, canvas);
    // KeyTray looks this up on its own node, both when enabled and in each update.
    tray.Add<CanvasGroup>();
    // NoThanksButton stands for the whole offer, because WatchRewardedButton is hidden as soon as
    // its advert is asked for, and the keys would come back too early.
    tray.Add<KeyTray>(room.NoThanksButton->Node());
}

}  // namespace game
