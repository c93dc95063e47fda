#include "game/screens/hud/feedback_banners.h"

#include "engine/scene/node.h"
#include "game/core/utilities/extensions.h"
#include "game/face/vibration_manager.h"

namespace game {
namespace {

constexpr float kHeavenPraiseDelay = 0.7f;
constexpr float kHellPraiseDelay = 0.5f;
constexpr float kScoldDelay = 0.3f;

}  // namespace

void FeedbackBanners::SetBanner(bool heaven, bool praise, Banner banner)
{
    Slot& slot = SlotOf(heaven, praise);
    slot = {std::move(banner)};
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

void FeedbackBanners::HideAll()
{
    for (const Slot& slot : _slots) {
        if (slot.Animator) {
            slot.Animator->Node().SetActive(false);
        }
    }
}

}  // namespace game
