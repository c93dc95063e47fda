#include "game/screens/hud/feedback_banners.h"

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "game/core/utilities/extensions.h"
#include "game/face/vibration_manager.h"
#include "game/screens/hud/clear_place.h"

namespace game {
namespace {

constexpr float kHeavenPraiseDelay = 0.7f;
constexpr float kHellPraiseDelay = 0.5f;
constexpr float kScoldDelay = 0.3f;
/// A banner that would have to go far down the screen to stand clear at its full size is made this much smaller, if
/// that lets it stand at least this much higher: beside a gauge along an edge of the screen rather than below it.
constexpr float kCrampedScale = 0.85f;
constexpr float kWorthShrinking = 100;

}  // namespace

void FeedbackBanners::SetBanner(bool heaven, bool praise, Banner banner)
{
    Slot& slot = SlotOf(heaven, praise);
    slot = {std::move(banner)};
    slot.Home = slot.Animator->Node().LocalPosition();
    slot.Events->AnimEventOccured.Add(this, [this, &slot](const std::string& name) { OnAnimEvent(slot, name); });
}

void FeedbackBanners::Show(bool heaven, bool praise)
{
    Slot& slot = SlotOf(heaven, praise);
    if (_busy == &slot) {
        return;
    }
    const float praiseDelay = heaven ? kHeavenPraiseDelay : kHellPraiseDelay;
    const auto play = [this, &slot, praise] { Play(slot, praise); };
    slot.Delay.Cancel();
    slot.Delay = engine::Tween::After(Node(), praise ? praiseDelay : kScoldDelay, play).Unscaled();
    if (praise) {
        VibrationManager::Vibrate(HapticPreset::Success);
    }
}

void FeedbackBanners::OnDisable()
{
    // A banner that is cut off never sends its events, and would stay busy.
    for (Slot& slot : _slots) {
        slot.Delay.Cancel();
    }
    _busy = nullptr;
    HideAll();
}

void FeedbackBanners::Play(const Slot& slot, bool praise)
{
    _busy = &slot;
    HideAll();
    StandClear(slot);
    slot.Text->Text = Extensions::PickRandom(slot.Phrases, engine::DecorRandom());
    slot.Animator->Node().SetActive(true);
    slot.Animator->SetTrigger(praise ? "Success" : "Fail");
}

void FeedbackBanners::OnAnimEvent(const Slot& slot, const std::string& name)
{
    if (name == "FeedBackAnimEnd") {
        HideAll();
    } else if (name == "OverlapReset" && _busy == &slot) {
        _busy = nullptr;
    }
}

void FeedbackBanners::StandClear(const Slot& slot)
{
    struct Stand {
        engine::Vec2 Shift;
        float Scale;
    };
    engine::Node& banner = slot.Animator->Node();
    banner.SetLocalPosition(slot.Home).SetLocalScale(1);
    const engine::Vec2 pivot(banner.Position());
    const engine::Rect screen{engine::Vec2(0), engine::Screen::Size()};
    const std::vector<engine::Rect> shown = ShownOnCanvases(Node());
    // Where nothing is clear, the banner keeps its home rather than hiding what lies lower down.
    std::optional<Stand> best;
    for (const float scale : {1.0f, kCrampedScale}) {
        const engine::Vec2 home = pivot + slot.Footprint.Center() * scale;
        if (const auto clear = FindClearPlace(screen, slot.Footprint.Size() * scale, home, shown)) {
            const Stand stand{*clear - home, scale};
            if (!best || stand.Shift.y > best->Shift.y + kWorthShrinking) {
                best = stand;
            }
        }
    }
    if (best) {
        banner.SetLocalPosition(slot.Home + engine::Vec3(best->Shift, 0)).SetLocalScale(best->Scale);
    }
}

void FeedbackBanners::HideAll()
{
    for (const Slot& slot : _slots) {
        if (slot.Animator) {
            slot.Animator->Node().SetActive(false);
        }
    }
}

}  // namespace game
