#pragma once

namespace console::Debugging {

/// Stands for a credential. It is as long for one as for another, so it gives nothing away.
inline constexpr const char* kMask = "********";

/// Pages through the SDK's configuration in popups.
void ShowConfigValues();

}  // namespace console::Debugging
