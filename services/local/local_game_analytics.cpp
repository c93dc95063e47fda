/*
 * Writes analytics events to a local journal. Design events, advert events and followed ad
 * impressions all pass through SendDesignEvent, which drops them unless the service is initialised
 * and submission is enabled. Nothing is held back for later, so whatever arrives before both calls
 * is lost.
 */
#include <array>

#include "services/ad_mediation.h"
#include "services/game_analytics.h"
#include "services/local/journal.h"

namespace services {
namespace {

// These tables are indexed by the numbers of the enumerators, so their order must match the enums.
// In kFailures, number 3 reads "no_fill".
constexpr std::array kMoments{"undefined", "request", "loaded", "show", "failed_show", "clicked", "reward_received"};
constexpr std::array kFormats{"undefined", "banner", "rewarded_video", "interstitial"};
constexpr std::array kFailures{"undefined", "unknown", "offline", "no_fill"};

std::string NameOf(auto enumerator, const auto& names)
{
    // An enumerator beyond the end of its table throws std::out_of_range.
    return names.at(static_cast<std::size_t>(enumerator));
}

class LocalGameAnalytics final : public GameAnalytics, public engine::Object {
public:
    void Initialize() override { _isInitialized = true; }
    void SetSubmissionEnabled(bool enabled) override { _isSubmitting = enabled; }

    void FollowAdImpressions() override
    {
        // Listens to the mediation that is current at this moment, so another implementation has
        // to be installed before this call. The checks in SendDesignEvent apply to each impression
        // as it comes, so following may begin before Initialize.
        AdMediation::Current().ImpressionReady.Add(this, [this](const AdImpression& impression) {
            SendDesignEvent("impression", {{"ad_network", impression.Ad.AdNetwork},
                                           {"ad_unit", impression.Ad.AdUnit},
                                           {"placement", impression.Placement},
                                           {"revenue", impression.Ad.Revenue.value_or(0)}});
        });
    }

    void SendDesignEvent(const std::string& name, const Fields& customFields) override
    {
        if (_isInitialized && _isSubmitting) {
            _journal.Append(name, customFields);
        }
    }

    void SendAdEvent(const AdEvent& event) override
    {
        Fields fields{{"action", NameOf(event.Action, kMoments)},
                      {"ad_type", NameOf(event.AdType, kFormats)},
                      {"ad_network", event.Network},
                      {"placement", event.Placement}};
        if (event.Error) {
            fields.emplace_back("error", NameOf(*event.Error, kFailures));
        }
        SendDesignEvent("ad_event", fields);
    }

private:
    Journal _journal{"game_analytics"};
    bool _isInitialized = false;
    bool _isSubmitting = false;
};

}  // namespace

GameAnalytics& GameAnalytics::Local()
{
    return engine::AppState<LocalGameAnalytics>();
}

}  // namespace services
