#pragma once

#include <string>

namespace sdk {

/// The 64 letters by which ad mediation knows this user; made at the first call and stored.
std::string MediationUserId();

}  // namespace sdk
