#pragma once

#include <functional>
#include <string>

#include "sdk/core/values/value.h"

namespace sdk {

/// Finds a remote value. `getter` is the binder key that was asked, and the default is of the type that it answers.
using RemoteLookup = std::function<Value(const char* getter, const Value& key, const Value& defaultValue)>;

/// Makes the lookup answer all six remote-value keys, in place of whatever did before.
///
/// The facade takes an answer as its own type, and most reads happen during start-up, which a failure would end. So a
/// number is converted if it fits the asked type, and any other mismatch is logged and answers the default.
void BindRemoteGetters(const RemoteLookup& lookup);

}  // namespace sdk
