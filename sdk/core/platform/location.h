#pragma once

namespace sdk {

/// The country lookup: asks the country service once per run until it has an answer, and keeps that for good.
class QuilloxLocation {
public:
    /// Start-up hook.
    static void EarlyBind();
    /// Returns at once. IPLocation::ON_OBTAINED is sent when the lookup has ended, with a country or without.
    static void FetchCountry();
};

}  // namespace sdk
