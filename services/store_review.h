#pragma once

#include <memory>
#include <string>

#include "services/service.h"

namespace services {

/// One step of the review flow; poll it.
struct ReviewOperation {
    bool IsDone = false;
    /// The error's name; empty when the step went well.
    std::string Error;
    /// What a request obtained, good for one launch.
    int Ticket = 0;
};

/// The store's in-app review: request a flow, then launch it.
class StoreReview : public Service<StoreReview> {
public:
    /// There is no store on this machine, so it thanks the player with a note that takes no touches.
    static StoreReview& Local();

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(int ticket) = 0;
};

}  // namespace services
