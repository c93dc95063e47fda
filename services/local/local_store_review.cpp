/*
 * Imitates the store's review flow with tickets and a thank-you note. A request is done at once
 * and hands out a ticket; a launch spends it and puts the note on its own canvas. The note and the
 * caller share one ReviewOperation, which the caller polls.
 */
#include <set>

#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/platform/dialog_skin.h"
#include "engine/ui/label.h"
#include "services/store_review.h"

namespace services {
namespace {

using namespace engine;

constexpr int kNoteOrder = 800'000;
constexpr float kNoteSeconds = 2.4f;
constexpr float kSlideSeconds = 0.35f;

/// A note that slides in from the top of the screen and out again; the flow is over when it is gone.
class ThankYouNote : public Component {
public:
    explicit ThankYouNote(std::shared_ptr<ReviewOperation> flow) : _flow(std::move(flow)) {}

protected:
    void OnCreate() override
    {
        _card = dialog_skin::AddCard(Node(), "Card", {anchor::kTop, {0, kHiddenY}, {860, 160}});
        AddLabel(*_card, "Text", "Thank you for rating Tesmir!", {.Size = 54, .Fill = Rgb(0x27358C)});
    }

    // Set on destruction and not at the end of the slide, so the flow also ends if something else
    // removes the node.
    void OnDestroy() override { _flow->IsDone = true; }

private:
    static constexpr float kHiddenY = 180;
    // Below the heading of the level, which shows again as the rating prompt that brings this note closes.
    static constexpr float kShownY = -540;

    void OnUpdate() override
    {
        _age += Time::UnscaledDelta();
        // Rises for the first 0.35 s and falls for the last: ages 0.175 and 2.225 both give 0.5.
        // In between the quotient passes 1, up to 1.2 / 0.35 = 3.43, and the card stays put only
        // if Evaluate holds its end value there. The y below runs from 180 at 0 to -540 at 1.
        const float shown = Evaluate(Ease::OutBack, std::min(_age, kNoteSeconds - _age) / kSlideSeconds);
        _card->SetLocalPosition({0, kHiddenY + (kShownY - kHiddenY) * shown, 0});
        if (_age >= kNoteSeconds) {
            Node().Destroy();
        }
    }

    std::shared_ptr<ReviewOperation> _flow;
    Ref<engine::Node> _card;
    float _age = 0;
};

class LocalStoreReview final : public StoreReview {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override
    {
        // Tickets start at 1, so the default Ticket of 0 is never valid.
        _unusedTickets.insert(++_lastTicket);
        return std::make_shared<ReviewOperation>(ReviewOperation{.IsDone = true, .Ticket = _lastTicket});
    }

    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(int ticket) override
    {
        auto flow = std::make_shared<ReviewOperation>();
        // The erase checks and spends the ticket in one step; an unknown or used one erases
        // nothing and ends in the error.
        if (_unusedTickets.erase(ticket) == 0) {
            *flow = {.IsDone = true, .Error = "ErrorLaunchingFlow"};
        } else {
            AddCanvas(SceneRoot(), "StoreReviewNote", kNoteOrder).Node().Add<ThankYouNote>(flow);
        }
        return flow;
    }

private:
    std::set<int> _unusedTickets;
    int _lastTicket = 0;
};

}  // namespace

StoreReview& StoreReview::Local()
{
    return AppState<LocalStoreReview>();
}

}  // namespace services
