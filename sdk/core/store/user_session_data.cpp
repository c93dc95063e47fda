/*
 * Holds the values of a run in application state and in memory alone; a key that was not set
 * answers with the caller's default, which is not stored.
 */
#include "sdk/core/store/user_session_data.h"

#include "engine/core/app_state.h"

namespace sdk {
namespace {

struct SessionState {
    Parameters Values;
};

}  // namespace

Value UserSessionData::GetUserSessionValue(const std::string& key, const Value& defaultValue)
{
    const Value* value = engine::AppState<SessionState>().Values.Find(key);
    return value != nullptr ? *value : defaultValue;
}

void UserSessionData::SetUserSessionValue(const std::string& key, Value value)
{
    engine::AppState<SessionState>().Values.Set(key, std::move(value));
}

}  // namespace sdk
