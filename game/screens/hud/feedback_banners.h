#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/face/tween_wrapper.h"

namespace game {

/// The large feedback: four banners that praise or scold on behalf of heaven or hell, of which one shows at a time.
/// A banner stands at its home unless something to read is shown there, such as a title, the money or a mini-game's
/// hearts or clock; then it goes down, and if need be sideways and a little smaller, to the nearest place clear of all
/// of them.
class FeedbackBanners : public engine::Component {
public:
    /// One banner. Its animator's node is switched on to show it, and its clip sends "OverlapReset" when the same
    /// banner may come again and "FeedBackAnimEnd" when it is over.
    struct Banner {
        engine::Ref<engine::Label> Text;
        engine::Ref<engine::Animator> Animator;
        engine::Ref<AnimEventTriggerDetector> Events;
        std::vector<std::string> Phrases;
        /// What the banner may cover while it plays, about its node's pivot in screen pixels.
        engine::Rect Footprint;
    };

    void SetBanner(bool heaven, bool praise, Banner banner);

    /// What a banner may stand over all the same.
    std::vector<engine::Ref<engine::Node>> Passing;

    /// Shows the banner after its delay, unless it is busy.
    void Show(bool heaven, bool praise);

protected:
    void OnDisable() override;

private:
    struct Slot : Banner {
        TweenWrapper Delay;
        /// Where the banner's node stands when nothing is in its way.
        engine::Vec3 Home{0};
    };

    Slot& SlotOf(bool heaven, bool praise) { return _slots[(heaven ? 0 : 2) + (praise ? 0 : 1)]; }
    void Play(const Slot& slot, bool praise);
    void OnAnimEvent(const Slot& slot, const std::string& name);
    void StandClear(const Slot& slot);
    void HideAll();

    std::array<Slot, 4> _slots;
    const Slot* _busy = nullptr;
};

}  // namespace game
