#include "game/screens/hud/feedback_banners.h"

#include <algorithm>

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
/// A banner that would have to go far down the screen to stand clear at its full size is made smaller, down to the
/// last of these sizes, if that lets it stand at least this much higher: beside a gauge or a mini-game's arrows along
/// an edge of the screen rather than below them.
constexpr float kSizes[] = {1, 0.85f, 0.7f, 0.6f};
constexpr float kWorthShrinking = 100;

/// How far a banner moves from its home, and its size there.
struct Stand {
    engine::Vec2 Shift;
    float Scale;
};

/// Of the sizes that find room, the largest that stands nearly as high as the highest.
std::optional<Stand> ClearStand(const engine::Rect& footprint, engine::Vec2 pivot,
                                std::span<const engine::Node* const> except)
{
    const engine::Rect screen{engine::Vec2(0), engine::Screen::Size()};
    const std::vector<engine::Rect> shown = ShownOnCanvases(except);
    std::vector<Stand> stands;
    for (const float scale : kSizes) {
        const engine::Vec2 home = pivot + footprint.Center() * scale;
        if (const auto clear = FindClearPlace(screen, footprint.Size() * scale, home, shown)) {
            stands.push_back({*clear - home, scale});
        }
    }
    if (stands.empty()) {
        return std::nullopt;
    }
    const float highest = std::ranges::max(stands, {}, [](const Stand& stand) { return stand.Shift.y; }).Shift.y;
    return *std::ranges::find_if(stands,
                                 [highest](const Stand& stand) { return stand.Shift.y >= highest - kWorthShrinking; });
}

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
    engine::Node& banner = slot.Animator->Node();
    banner.SetLocalPosition(slot.Home).SetLocalScale(1);
    std::vector<const engine::Node*> except{&Node()};
    for (const engine::Ref<engine::Node>& passing : Passing) {
        if (passing) {
            except.push_back(&*passing);
        }
    }
    // Where nothing is clear, the banner keeps its home rather than hiding what lies lower down.
    if (const std::optional<Stand> stand = ClearStand(slot.Footprint, engine::Vec2(banner.Position()), except)) {
        banner.SetLocalPosition(slot.Home + engine::Vec3(stand->Shift, 0)).SetLocalScale(stand->Scale);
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
