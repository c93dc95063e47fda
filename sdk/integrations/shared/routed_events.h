#pragma once

#include <optional>
#include <string>

#include "sdk/core/kernel/listener.h"
#include "services/fields.h"

// What the back-ends of the analytics router have in common.
namespace sdk {

/// Hears the events for all back-ends, and those for this one of SDKConstants::AnalyticPlatforms.
void ListenToRoutedEvents(const std::string& platform, const DataListener& listener);
void StopListeningToRoutedEvents(const std::string& platform, const DataListener& listener);

/// Adds the game's progress, the event's name, the applied configuration and the country, keeping what is there.
void AddEventContext(const std::string& eventName, Parameters& parameters);

/// The value as a whole or a real number, if it is of a number type.
std::optional<services::FieldValue> AsNumberField(const Value& value);

}  // namespace sdk
