#pragma once

#include "engine/core/delegate.h"
#include "services/ad_records.h"

namespace services {

/// One showing of an interstitial or a rewarded advert. It takes no clicks: every way out of it only closes it.
struct FullScreenAdvert {
    AdKind Kind = AdKind::Interstitial;
    bool PausesGame = true;
    engine::Action OnRewarded;
    /// Runs once the advert is gone and the game has resumed.
    engine::Action OnClosed;
};

/// Covers the screen with a house advert until the player closes it.
void ShowFullScreenAdvert(FullScreenAdvert advert);

}  // namespace services
