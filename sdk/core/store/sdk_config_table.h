#pragma once

#include "sdk/core/store/sdk_config.h"

namespace sdk {

/// The configuration that is compiled in. Its keys and tokens only have the right form; real ones come from the
/// settings.
SDKConfig::Table CompiledConfiguration();

}  // namespace sdk
