/*
 * Runs the remote-value filters against a fixed table of cases and reports those that give a wrong
 * answer. Each case takes a baseline device, replaces one of its inputs in turn by the listed
 * texts, and expects the filters to pass or to fail. Run logs a warning for each position that
 * FailedCases returns and does nothing more about it, so a wrong answer does not stop start-up.
 */
#include "sdk/integrations/remote_config/rc_value_self_check.h"

#include <algorithm>

#include "engine/core/log.h"
#include "sdk/integrations/remote_config/packages.h"

namespace sdk::remoteconfig {
namespace {

/// Filters, and what one of their inputs may and may not be.
struct Case {
    std::vector<FilterOperation> Filters;
    // A pointer to member, so that the same check can vary the country, version, device id or
    // platform.
    std::string FilterInputs::*Varied;
    std::vector<std::string> Passing;
    std::vector<std::string> Failing;
};

std::vector<Case> Cases()
{
    using enum FilterCondition;
    using Type = FilterType;
    using In = FilterInputs;
    // The baseline in Holds meets all three conditions, so changing one input shows that a single
    // failing filter is enough to refuse the value.
    const std::vector<FilterOperation> compound{{Type::Version, LessThanOrEqual, {"1.5.0"}},
                                                {Type::Platform, Include, {"ios"}},
                                                {Type::Country, Equal, {"TUR"}}};
    // The log names a case by its position here, counted from 0, so one put in the middle
    // renumbers those after it. Some expected answers are easily mistaken: GreaterThan on a
    // country refuses neither text, and 1.1 passes as at least 1.1.0, though Equal tells 1.1.1
    // from 1.1.1.0.
    return {
        {{{Type::Country, Include, {"TR", "US"}}}, &In::Country, {"TR", "US"}, {"TA"}},
        {{{Type::Country, Exclude, {"TR"}}}, &In::Country, {"US"}, {"TR"}},
        {{{Type::Country, Equal, {"TR"}}}, &In::Country, {"TR"}, {"US"}},
        {{{Type::Country, GreaterThan, {"TR"}}}, &In::Country, {"TR", "US"}, {}},
        {{{Type::Platform, Include, {"ios"}}}, &In::Platform, {"ios"}, {"android"}},
        {{{Type::Platform, Include, {"ios", "android"}}}, &In::Platform, {"ios", "android"}, {}},
        {{{Type::Platform, Exclude, {"ios"}}}, &In::Platform, {"android"}, {"ios"}},
        {{{Type::Platform, Equal, {"ios"}}}, &In::Platform, {"ios"}, {"android"}},
        {{{Type::DeviceId, Include, {"my_device_id", "my_device_id2"}}},
         &In::DeviceId,
         {"my_device_id", "my_device_id2"},
         {"my_device_id3"}},
        {{{Type::DeviceId, Exclude, {"my_device_id"}}}, &In::DeviceId, {"my_device_id2"}, {"my_device_id"}},
        {{{Type::DeviceId, Equal, {"my_device_id"}}}, &In::DeviceId, {"my_device_id"}, {}},
        {{{Type::Version, Include, {"1.1.1"}}}, &In::Version, {"1.1.1"}, {}},
        {{{Type::Version, Exclude, {"1.1.1"}}}, &In::Version, {}, {"1.1.1"}},
        {{{Type::Version, Equal, {"1.1.1"}}}, &In::Version, {"1.1.1"}, {"1.1.1.0"}},
        {{{Type::Version, GreaterThan, {"1.1.0"}}}, &In::Version, {"1.1.1"}, {"1.0.1"}},
        {{{Type::Version, GreaterThanOrEqual, {"1.1.0"}}}, &In::Version, {"1.1", "1.1.0", "1.1.2"}, {"1.0.2"}},
        {{{Type::Version, LessThan, {"1.5.0"}}}, &In::Version, {"1.1.0", "1.1.2"}, {"1.6.2"}},
        {{{Type::Version, LessThanOrEqual, {"1.5.0"}}}, &In::Version, {"1.1.0", "1.1.2", "1.5.0"}, {"1.6.2"}},
        {compound, &In::Version, {"1.1.0"}, {"1.6.0"}},
        {compound, &In::Country, {}, {"US"}},
        {compound, &In::Platform, {}, {"android"}},
    };
}

bool Holds(const Case& known)
{
    const RCValue value{.FilterOperations = known.Filters};
    const auto passes = [&](const std::string& input) {
        // Built afresh for each text, so that only the varied input can differ from the baseline.
        FilterInputs inputs{"TUR", "1.1.0", "my_device_id", "ios"};
        inputs.*known.Varied = input;
        return value.CanApplyFilter(inputs);
    };
    // An empty list is met by default: a case without failing texts checks the passing ones alone.
    return std::ranges::all_of(known.Passing, passes) && std::ranges::none_of(known.Failing, passes);
}

}  // namespace

void RCValueTest::Run()
{
    engine::Log::Info("Test called");
    for (const int position : FailedCases()) {
        engine::Log::Warning("The remote-value filters get case {} wrong", position);
    }
}

std::vector<int> RCValueTest::FailedCases()
{
    std::vector<int> failed;
    for (int position = 0; const Case& known : Cases()) {
        if (!Holds(known)) {
            failed.push_back(position);
        }
        ++position;
    }
    return failed;
}

}  // namespace sdk::remoteconfig
