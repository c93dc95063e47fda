/*
 * Decides whether a device satisfies one condition of a remote value. Passes picks the input that
 * the filter looks at and hands it to a text or a version comparison, which then applies the
 * condition. Versions are ordered part by part as numbers, whereas membership in a list is a plain
 * comparison of text. A filter that cannot be evaluated throws std::invalid_argument instead of
 * giving an answer, so callers have to be ready for that.
 */
#include "sdk/integrations/remote_config/filters.h"

#include <algorithm>
#include <stdexcept>

#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/values/conversion.h"

namespace sdk::remoteconfig {
namespace {

using enum FilterCondition;

// For error messages. An enumerator can hold a number beyond the list of names, since it may be
// read from a document as a bare number; that number is then shown itself.
std::string NameOf(auto enumerator, const auto& names)
{
    const auto number = static_cast<std::size_t>(enumerator);
    return number < names.size() ? names[number] : std::to_string(number);
}

const std::string& FirstValue(const FilterOperation& operation)
{
    if (operation.Values.empty()) {
        throw std::invalid_argument("A filter has no value to compare with");
    }
    return operation.Values.front();
}

bool Lists(const FilterOperation& operation, const std::string& input)
{
    // The match is exact, including case. In an empty list nothing is found, so for a text filter
    // Include fails and Exclude passes.
    return std::ranges::find(operation.Values, input) != operation.Values.end();
}

/// For the country, the device id and the platform.
bool FilterText(const FilterOperation& operation, const std::string& input)
{
    switch (operation.Condition) {
        case Equal: return input == FirstValue(operation);
        case Include: return Lists(operation, input);
        case Exclude: return !Lists(operation, input);
        default: return true;
    }
}

bool FilterVersion(const FilterOperation& operation, const std::string& version)
{
    // Read before the condition is looked at, so a version filter without values throws even for
    // Include and Exclude.
    const std::string& other = FirstValue(operation);
    switch (operation.Condition) {
        // Equal and NotEqual compare the text: "1.0" is not Equal to "1.0.0", though
        // VersionCompare gives 0 for the pair and GreaterThanOrEqual passes.
        case Equal: return version == other;
        case NotEqual: return version != other;
        case GreaterThan: return VersionCompare(version, other) > 0;
        case LessThan: return VersionCompare(version, other) < 0;
        case GreaterThanOrEqual: return VersionCompare(version, other) >= 0;
        case LessThanOrEqual: return VersionCompare(version, other) <= 0;
        case Include: return Lists(operation, version);
        case Exclude: return !Lists(operation, version);
        default:
            throw std::invalid_argument(NameOf(operation.Condition, kFilterConditionNames) +
                                        " failed for single argument string operation");
    }
}

int PartOf(const std::vector<std::string>& parts, std::size_t index, const std::string& versionName)
{
    try {
        return index < parts.size() ? Convert<int>(parts[index]) : 0;
    } catch (const ValueError&) {
        // Turns the conversion's error into the one exception type that this comparison promises,
        // naming the side at fault.
        throw std::invalid_argument(versionName + " is not a valid version string.");
    }
}

}  // namespace

bool FilterOperation::Passes(const FilterInputs& inputs) const
{
    switch (Filter) {
        case FilterType::Country: return FilterText(*this, inputs.Country);
        case FilterType::Version: return FilterVersion(*this, inputs.Version);
        case FilterType::DeviceId: return FilterText(*this, inputs.DeviceId);
        case FilterType::Platform: return FilterText(*this, inputs.Platform);
        default: throw std::invalid_argument("Unknown filter type: " + NameOf(Filter, kFilterTypeNames));
    }
}

int VersionCompare(const std::string& version1, const std::string& version2)
{
    if (version1.empty() || version2.empty()) {
        // An empty version is less than any other and equal to another empty one: for "" and "1.0"
        // this gives 0 - 1 = -1.
        return static_cast<int>(version2.empty()) - static_cast<int>(version1.empty());
    }
    const std::vector<std::string> parts1 = StringUtilities::Split(version1, ".");
    const std::vector<std::string> parts2 = StringUtilities::Split(version2, ".");
    // Runs to the longer length, so "1.2" against "1.2.1" compares 0 with 1 at the end and gives
    // -1. "1.10" is greater than "1.9", because 10 and 9 are compared as numbers.
    for (std::size_t i = 0; i < std::max(parts1.size(), parts2.size()); ++i) {
        const int part1 = PartOf(parts1, i, "version1");
        const int part2 = PartOf(parts2, i, "version2");
        if (part1 != part2) {
            // The first difference decides and later parts are not read: "2.x" against "1.0" gives
            // 1 without an error.
            return part1 > part2 ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace sdk::remoteconfig
