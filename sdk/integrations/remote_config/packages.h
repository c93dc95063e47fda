#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/values/value.h"
#include "sdk/integrations/remote_config/filters.h"

namespace sdk::remoteconfig {

/// One remote value, and the filters that say who gets it.
struct RCValue {
    std::optional<std::string> Key;
    sdk::Value Value;
    std::vector<FilterOperation> FilterOperations;

    bool HasFilter() const { return !FilterOperations.empty(); }
    /// Whether all filters pass; those after the first that fails are not looked at.
    bool CanApplyFilter(const FilterInputs& inputs) const;
};

/// The values for everybody, or for the devices that it lists.
struct RCPackage {
    std::string Name;
    std::vector<RCValue> Values;
    std::vector<std::string> AssignedDeviceIds;
    bool IsMainConfig = false;

    bool CanMatchDeviceId(const std::string& deviceId) const;
};

/// Reads the configuration document. Throws ValueError unless it is a JSON array of packages, or null.
std::vector<RCPackage> ParsePackages(const std::string& document);

}  // namespace sdk::remoteconfig
