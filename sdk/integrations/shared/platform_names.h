#pragma once

namespace sdk {

/// The running platform as the maker's servers and filters know it.
inline constexpr const char* kPlatformName = "Linux";

}  // namespace sdk
