/*
 * Binds the six remote-value getters to a lookup and fits what it finds to the type that each
 * getter answers. A value already of that type passes unchanged, a number is converted when its
 * range and wholeness allow, and anything else is logged and replaced by the caller's default.
 */
#include "sdk/integrations/remote_config/remote_getters.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <optional>

#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace sdk {
namespace {

/// A long double holds every 64-bit integer and every double exactly.
std::optional<long double> NumberIn(const Value& value)
{
    if (const int* number = value.TryAs<int>()) {
        return *number;
    }
    if (const long* number = value.TryAs<long>()) {
        return *number;
    }
    if (const double* number = value.TryAs<double>()) {
        return *number;
    }
    // Booleans and texts count as no number, so true does not become 1.
    return std::nullopt;
}

template <class T>
std::optional<T> Fit(const Value& value)
{
    if (value.Is<T>()) {
        return value.As<T>();
    }
    if constexpr (std::is_arithmetic_v<T>) {
        const std::optional<long double> number = NumberIn(value);
        // The range is tested before the cast, which would be undefined for a number that an
        // integer type cannot hold. For int, 3.0 gives 3, while 3.5 and 3000000000 give nothing;
        // for bool, 1 gives true and 2 gives nothing.
        if (number && *number >= std::numeric_limits<T>::lowest() && *number <= std::numeric_limits<T>::max() &&
            (std::is_floating_point_v<T> || *number == std::trunc(*number))) {
            return static_cast<T>(*number);
        }
    }
    return std::nullopt;
}

template <class T>
void BindGetter(const char* getter, const RemoteLookup& lookup)
{
    // The name is kept as a pointer, so its text must outlive the binding; the lookup is copied.
    QuilloxSDK::FunctionBinder::Bind(getter, [getter, lookup](const Value& key, const Value& defaultValue) -> Value {
        const Value found = lookup(getter, key, defaultValue);
        if (const std::optional<T> fitted = Fit<T>(found)) {
            return *fitted;
        }
        QuilloxSDK::LogError(
            fmt::format("The remote value of {} does not fit {}; using the default", key.ToText(), getter));
        return defaultValue;
    });
}

}  // namespace

void BindRemoteGetters(const RemoteLookup& lookup)
{
    using namespace QuilloxSDK::SDKQuery::RemoteConfig;
    BindGetter<std::string>(GET_STRING, lookup);
    BindGetter<double>(GET_DOUBLE, lookup);
    BindGetter<long>(GET_LONG, lookup);
    BindGetter<bool>(GET_BOOL, lookup);
    BindGetter<int>(GET_INT, lookup);
    BindGetter<float>(GET_FLOAT, lookup);
}

}  // namespace sdk
