#include "sdk/core/utilities/native_utilities.h"

#include "engine/platform/device.h"

namespace sdk {

std::string NativeUtilities::AppVersion()
{
    return engine::Device::Info().ApplicationVersion;
}

std::string NativeUtilities::BuildNumber()
{
    return std::to_string(engine::Device::Info().BuildNumber);
}

}  // namespace sdk
