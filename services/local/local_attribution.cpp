/*
 * Keeps attribution on this machine: sessions, events and advert revenue become lines of one
 * journal. Start stores the configuration, writes the session and posts the callback that fills in
 * the install source, so Source is empty until that has run. An event is filed under its token;
 * one without a token is not written but reported to the configured failure handler. The device id
 * in those answers is derived from the advertising id.
 */
#include <fmt/chrono.h>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/platform/sha256.h"
#include "services/attribution.h"
#include "services/local/callback_queue.h"
#include "services/local/journal.h"
#include "services/random_id.h"

namespace services {
namespace {

constexpr const char* kAdvertisingIdKey = "AdvertisingId";
constexpr std::size_t kDeviceIdLength = 32;

// An id from the settings wins and is not stored. Otherwise the first call makes a random one and
// saves it, so that later calls and later runs answer the same id.
std::string AdvertisingId()
{
    if (const std::string& chosen = engine::Settings::Current().AdvertisingId; !chosen.empty()) {
        return chosen;
    }
    if (!engine::Preferences::Has(kAdvertisingIdKey)) {
        engine::Preferences::Set(kAdvertisingIdKey, NewRandomId());
        engine::Preferences::Save();
    }
    return engine::Preferences::Get(kAdvertisingIdKey);
}

/// The service's own name for this device.
std::string DeviceId()
{
    // The hash has 64 hex digits and the first 32 are kept. The same advertising id gives the same
    // device id, so nothing more has to be stored.
    return engine::Sha256Hex(AdvertisingId()).substr(0, kDeviceIdLength);
}

void AddIfKnown(Fields& fields, const char* name, const std::string& text)
{
    // An empty text counts as unknown and leaves its name out of the line altogether.
    if (!text.empty()) {
        fields.emplace_back(name, text);
    }
}

void AddIfKnown(Fields& fields, const std::optional<Money>& revenue)
{
    if (revenue) {
        fields.emplace_back("revenue", revenue->Amount);
        fields.emplace_back("currency", revenue->Currency);
    }
}

class LocalAttribution final : public Attribution {
public:
    std::string Version() const override { return "local-1.0"; }
    int TrackingAuthorization() const override { return kAuthorizationNotAsked; }

    void RequestAdvertisingId(std::function<void(const std::string&)> onAnswer) override
    {
        _callbacks.Post([onAnswer] { onAnswer(AdvertisingId()); });
    }

    void Start(AttributionConfig config) override
    {
        _config = std::move(config);
        // Reads _config and not the parameter, which has just been moved from.
        _journal.Append("session", {{"environment", _config.IsProduction ? "production" : "sandbox"}});
        _callbacks.Post(
            [this] { _source = {.TrackerToken = "local", .TrackerName = "Organic", .DeviceId = DeviceId()}; });
    }

    std::optional<InstallSource> Source() const override { return _source; }

    void TrackEvent(const AttributionEvent& event) override
    {
        if (event.Token.empty()) {
            // The callback outlives this call, so it holds its own copy of the event.
            _callbacks.Post([this, event] { Refuse(event); });
            return;
        }
        Fields fields(event.CallbackParameters.begin(), event.CallbackParameters.end());
        for (const auto& [name, value] : event.PartnerParameters) {
            // The prefix keeps the two sets of parameters apart: a "level" in both becomes "level"
            // and "partner_level".
            fields.emplace_back("partner_" + name, value);
        }
        AddIfKnown(fields, event.Revenue);
        AddIfKnown(fields, "transaction_id", event.TransactionId);
        AddIfKnown(fields, "callback_id", event.CallbackId);
        _journal.Append(event.Token, fields);
    }

    void TrackAdRevenue(const AdRevenue& revenue) override
    {
        Fields fields{{"source", revenue.Source}};
        AddIfKnown(fields, revenue.Revenue);
        AddIfKnown(fields, "network", revenue.Network);
        AddIfKnown(fields, "unit", revenue.Unit);
        AddIfKnown(fields, "placement", revenue.Placement);
        _journal.Append("ad_revenue", fields);
    }

private:
    void Refuse(const AttributionEvent& event) const
    {
        if (_config.OnEventFailure) {
            const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::Calendar());
            // The handler is looked up when the callback runs, so the latest Start decides who
            // hears of it. The time goes through gmtime because the literal Z in the format
            // promises UTC.
            _config.OnEventFailure({.DeviceId = DeviceId(),
                                    .Timestamp = fmt::format("{:%FT%TZ}", fmt::gmtime(now)),
                                    .Message = "The event has no token",
                                    .CallbackId = event.CallbackId});
        }
    }

    CallbackQueue _callbacks;
    Journal _journal{"attribution"};
    AttributionConfig _config;
    std::optional<InstallSource> _source;
};

}  // namespace

Attribution& Attribution::Local()
{
    return engine::AppState<LocalAttribution>();
}

}  // namespace services
