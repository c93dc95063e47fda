#include "services/ad_mediation.h"
#include "services/game_analytics.h"
#include "services/local/journal.h"

namespace services {
namespace {

class LocalGameAnalytics final : public GameAnalytics, public engine::Object {
public:
    void Initialize() override { _isInitialized = true; }
    void SetSubmissionEnabled(bool enabled) override { _isSubmitting = enabled; }

    void FollowAdImpressions() override
    {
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
