/*
 * Collects what one attribution event will say until a tracker reads it. The sender gives the
 * token first, adds revenue, ids and parameters in whatever order it likes, and hands the event
 * over as a const reference, so the tracker uses only the getters.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/values/dictionary.h"

namespace sdk {

/// One attribution event on its way to the attribution service.
class AppTrackingEvent {
public:
    explicit AppTrackingEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}

    // Amount and currency are set together, so an event with a revenue has had its currency given
    // too. A second call replaces both.
    void setRevenue(double amount, std::string currency);
    void addCallbackParameter(std::string key, std::string value);
    void addCallbackParameters(const Dictionary<std::string, std::string>& dict);
    void addPartnerParameter(std::string key, std::string value);
    void setTransactionId(std::string transactionId) { _transactionId = std::move(transactionId); }
    void setCallbackId(std::string callbackId) { _callbackId = std::move(callbackId); }

    // The getters answer references into the event, which end with it.
    const std::string& EventToken() const { return _eventToken; }
    const std::string& Currency() const { return _currency; }
    const std::string& TransactionId() const { return _transactionId; }
    const std::string& CallbackId() const { return _callbackId; }
    std::optional<double> Revenue() const { return _revenue; }
    /// Both lists are flat: key, value, key, value.
    const std::vector<std::string>& PartnerList() const { return _partnerList; }
    const std::vector<std::string>& CallbackList() const { return _callbackList; }

private:
    std::string _currency;
    std::string _eventToken;
    std::string _callbackId;
    std::string _transactionId;
    // Empty means that no revenue was set, which differs from a revenue of 0.
    std::optional<double> _revenue;
    std::vector<std::string> _partnerList;
    std::vector<std::string> _callbackList;
};

}  // namespace sdk
