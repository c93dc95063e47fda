#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sdk::remoteconfig {

/// What a filter looks at. Only Country to Platform can be evaluated.
enum class FilterType : std::uint8_t { NoOp, Country, Version, DeviceId, Platform, Date };
inline constexpr std::array kFilterTypeNames{"NoOp", "Country", "Version", "DeviceId", "Platform", "Date"};

/// How a filter compares.
enum class FilterCondition : std::uint8_t {
    NoOp,
    Equal,
    NotEqual,
    GreaterThan,
    LessThan,
    GreaterThanOrEqual,
    LessThanOrEqual,
    Include,
    Exclude
};
inline constexpr std::array kFilterConditionNames{
    "NoOp",    "Equal",  "NotEqual", "GreaterThan", "LessThan", "GreaterThanOrEqual", "LessThanOrEqual",
    "Include", "Exclude"};

/// What the filters are asked about.
struct FilterInputs {
    std::string Country;
    std::string Version;
    std::string DeviceId;
    std::string Platform;
};

/// One condition that a remote value is subject to.
struct FilterOperation {
    FilterType Filter = FilterType::NoOp;
    FilterCondition Condition = FilterCondition::NoOp;
    std::vector<std::string> Values;

    /// Throws std::invalid_argument if the filter makes no sense.
    bool Passes(const FilterInputs& inputs) const;
};

/// 1, 0 or -1 as the first dotted version is the greater, equal or the lesser; a missing part counts as 0. Throws
/// std::invalid_argument on reaching a part that is not a number.
int VersionCompare(const std::string& version1, const std::string& version2);

}  // namespace sdk::remoteconfig
