/*
 * Gives the analytics back-ends their shared parts: subscribing a listener to routed events,
 * filling in an event's context, and turning a value into a number field. A listener is registered
 * under two names, the general one and the one ending in its platform, so stopping needs the same
 * platform and listener as starting.
 */
#include "sdk/integrations/shared/routed_events.h"

#include "sdk/core/analytics/in_game_analytics_provider.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

using QuilloxEvent::InternalAnalytics::EVENT_OCCURED_FOR_ALL_PLATFORMS;
using QuilloxEvent::InternalAnalytics::EVENT_OCCURED_FOR_PLATFORM;

/// The value as a Wide, if it is of one of the other types.
template <class Wide, class... Types>
std::optional<services::FieldValue> Widen(const Value& value)
{
    // A value holds one type at a time, so at most one of the tries fills the field; if none
    // matches, it stays empty.
    std::optional<services::FieldValue> field;
    const auto take = [&field](const auto* held) {
        if (held != nullptr) {
            field = static_cast<Wide>(*held);
        }
    };
    (take(value.TryAs<Types>()), ...);
    return field;
}

}  // namespace

void ListenToRoutedEvents(const std::string& platform, const DataListener& listener)
{
    QuilloxSDK::AddListener(EVENT_OCCURED_FOR_ALL_PLATFORMS, listener);
    QuilloxSDK::AddListener(EVENT_OCCURED_FOR_PLATFORM + platform, listener);
}

void StopListeningToRoutedEvents(const std::string& platform, const DataListener& listener)
{
    QuilloxSDK::RemoveListener(EVENT_OCCURED_FOR_ALL_PLATFORMS, listener);
    QuilloxSDK::RemoveListener(EVENT_OCCURED_FOR_PLATFORM + platform, listener);
}

void AddEventContext(const std::string& eventName, Parameters& parameters)
{
    using SDKConstants::UserDataKeys::UserProperties::USER_CONFIG_APPLIED;
    constexpr auto kKeepExisting = DictionaryUtilities::ConflictMode::SKIP;
    const Parameters context{
        {"event_name", eventName},
        {"AppliedConfig", UserData::LoadOrDefault<std::string>(USER_CONFIG_APPLIED, "NOT-SET-YET")},
        {"Country", QuilloxSDK::GetCountry()}};
    // The order settles clashes, as SKIP keeps what is there: the caller's parameters come first,
    // then the game's progress, then the context. A Country of US set by the caller stays,
    // whatever GetCountry says.
    DictionaryUtilities::AddRange(parameters, InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                  kKeepExisting);
    DictionaryUtilities::AddRange(parameters, context, kKeepExisting);
}

std::optional<services::FieldValue> AsNumberField(const Value& value)
{
    // Real types are tried first: the float 1.5 becomes a double 1.5, and the int 7 a 64-bit 7
    // further down. Booleans are in neither list and give nothing.
    if (auto real = Widen<double, float, double>(value)) {
        return real;
    }
    return Widen<std::int64_t, signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long,
                 long long>(value);
}

}  // namespace sdk
