/*
 * Fills an attribution event by moving or copying values in; parameters are appended without a
 * check for duplicates, so a repeated key stays in the list twice.
 */
#include "sdk/core/adverts/app_tracking_event.h"

namespace sdk {

void AppTrackingEvent::setRevenue(double amount, std::string currency)
{
    _revenue = amount;
    _currency = std::move(currency);
}

void AppTrackingEvent::addCallbackParameter(std::string key, std::string value)
{
    // The key goes in before its value, since readers rely on that alternation.
    _callbackList.push_back(std::move(key));
    _callbackList.push_back(std::move(value));
}

void AppTrackingEvent::addCallbackParameters(const Dictionary<std::string, std::string>& dict)
{
    for (const auto& [key, value] : dict) {
        addCallbackParameter(key, value);
    }
}

void AppTrackingEvent::addPartnerParameter(std::string key, std::string value)
{
    _partnerList.push_back(std::move(key));
    _partnerList.push_back(std::move(value));
}

}  // namespace sdk
