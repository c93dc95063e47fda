/*
 * Assembles a money chest below its node and ties what happens on opening to one clip, from the
 * burst of coins or gems to the "Opened" cue that makes the chest pay. The parts are handed to the
 * chest's fields on the way. The chest's OnCreate() already uses the detector assigned here, so
 * the node must not become active before the work is done.
 */
#include "game/meta/money_chest_scene.h"

#include "engine/physics/collider.h"
#include "engine/render/text_renderer.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/ui/clips.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/text_styles.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/meta/money_chest.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
using art::Chest;
namespace ui = art::ui;

namespace {

constexpr Vec3 kMouth{0, 0.95f, -0.1f};
/// The amount leaps out of the mouth, and comes to rest over the lock.
constexpr Vec3 kAmountPlace{0, 0.5f, -0.7f};
// The time in the opening clip at which the hoard appears and the glow starts to grow. The
// advert's badge has shrunk away by then.
constexpr float kLidMovesAt = 0.28f;

TextRenderer& AddAmount(Node& root, art::Money money)
{
    // Starts at scale zero, so the amount is unseen until the opening clip enlarges it.
    auto& text = root.AddChild("Amount", {.Position = kAmountPlace, .Scale = Vec3(0)}).Add<TextRenderer>();
    text.Style = ui::TitleStyle(money == art::Money::Coin, 0.72f);
    text.Box = {2.1f, 1};
    text.FacesCamera = true;
    text.IgnoresDepth = true;
    text.Order = 2;
    return text;
}

/// Answers the node that holds the badge and the rays.
Node& AddAdvertBadge(Node& root)
{
    Node& lure = root.AddChild("Lure", {.Position = {0, 0.7f, 0}});
    art::AddRays(lure, {0, 0.1f, 0.3f}, 4, art::colors::kPaleGold);
    SpriteRenderer& badge = AddWorldPicture(lure, "Badge", ui::VideoIcon(), {0.66f, -0.25f, -0.75f}, 0.9f);
    badge.IgnoresDepth = true;
    badge.Order = 1;
    // The throb plays on the badge itself, which leaves its parent free to be shrunk by the
    // opening clip.
    AddUnscaledAnimator(badge.Node()).AddState("Throb", art::ui::Throb(badge.Node(), 1.15f));
    return lure;
}

Action Fountain(Node& root, art::Money money)
{
    return [&root, effect = money == art::Money::Coin ? art::Effect::Coins : art::Effect::Gems] {
        // Scale and place are read when the clip fires, so the burst fits a chest that has been
        // moved or resized since it was built: a root at half size gives 0.8 * 0.5 = 0.4. The root
        // is held by reference and must outlive the action.
        const art::EffectOptions options{.Scale = 0.8f * root.WorldScale().x, .Mode = TimeMode::Unscaled};
        art::PlayEffect(root, effect, root.ToWorld(kMouth), options);
        art::PlayEffect(root, art::Effect::Sparkles, root.ToWorld(kMouth), options);
    };
}

}  // namespace

art::Chest StageMoneyChest(MoneyChest& chest, art::Money money, art::ChestGrade grade)
{
    Node& root = chest.Node();
    root.Add<BoxCollider>(Chest::kSize + Vec3(0.2f, 0.1f, 0.1f), Vec3(0, Chest::kSize.y / 2, 0));
    const Chest model = art::AddChest(root, money, {.Euler = art::kFacingCamera}, grade);
    model.Hoard.SetActive(false);
    Node& glow = art::AddGlow(root, kMouth, 2.4f, art::colors::kHolyLight.WithAlpha(0.6f)).Node().SetLocalScale(0);
    chest.MoneyAmountText = AddAmount(root, money);
    chest.EventTriggerDetector = root.Add<AnimEventTriggerDetector>();

    constexpr float kAt = Chest::kOpenAt;
    Node& amount = chest.MoneyAmountText->Node();
    // The times hang on kAt. The amount starts to grow 0.1 before it, swells to 1.3 by 0.2 after
    // it, and is back at size 1 and in its place by 0.9 after it. The burst also comes 0.1 early,
    // just ahead of the cue that pays.
    Clip opening =
        model.OpeningClip()
            .Active(model.Hoard, {{0, false}, {kLidMovesAt, true}})
            .Scale(glow, {{kLidMovesAt, 0}, {kAt, 1.8f, Ease::OutQuad}, {kAt + 0.6f, 1}})
            .Scale(amount, {{kAt - 0.1f, 0}, {kAt + 0.2f, 1.3f, Ease::OutBack}, {kAt + 0.6f, 1.3f}, {kAt + 0.9f, 1}})
            .Offset(amount, {{kAt - 0.1f, {0, 0.5f, 0}},
                             {kAt + 0.5f, {0, 1.4f, 0}, Ease::OutCubic},
                             {kAt + 0.9f, {}, Ease::InOutBack}})
            .Event(kAt - 0.1f, Fountain(root, money))
            .Event(kAt, chest.EventTriggerDetector->Cue("Opened"));
    if (grade == art::ChestGrade::Golden) {
        opening.Scale(AddAdvertBadge(root), {{0, 1}, {kLidMovesAt, 0, Ease::InBack}});
    }
    // The names must match the triggers that MoneyChest sets. The opening clip is handed over only
    // now, after a golden chest has added its badge to it.
    chest.Animator =
        AddUnscaledAnimator(root).AddTriggeredState("Reset", model.WaitingClip()).AddTriggeredState("Open", opening);
    return model;
}

}  // namespace game
