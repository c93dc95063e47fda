/*
 * Keeps the bound callables in one table for each kind and number of arguments, and looks them up
 * by key at each call. Storing under a key replaces what was there. An absent entry and an entry
 * that holds an empty callable are told apart throughout, since the calls treat them differently.
 */
#include "sdk/core/kernel/function_binder.h"

#include <fmt/core.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/core/app_state.h"

namespace sdk::QuilloxSDK {

struct FunctionBinder::Tables {
    /// Bindings are shared so that one may replace itself while it runs.
    using Table = std::unordered_map<std::string, std::shared_ptr<const Binding>>;

    static Table& Of(Kind kind, std::size_t arity)
    {
        // Each array has four tables, for 0 to 3 arguments; at() throws for a larger number.
        auto& tables = engine::AppState<Tables>();
        return (kind == Kind::Action ? tables.Actions : tables.Functions).at(arity);
    }

    // Answers null only if the key is absent. The returned pointer shares ownership, so the
    // caller's copy keeps the callable alive even if the key is bound again during the call.
    static std::shared_ptr<const Binding> Find(Kind kind, std::size_t arity, const std::string& key)
    {
        const Table& table = Of(kind, arity);
        const auto entry = table.find(key);
        return entry != table.end() ? entry->second : nullptr;
    }

    std::array<Table, kMostArguments + 1> Actions;
    std::array<Table, kMostArguments + 1> Functions;
};

bool FunctionBinder::ContainsKey(const std::string& key)
{
    // Only the presence of an entry counts, so a key bound to an empty callable is found too.
    return Tables::Find(Kind::Action, 0, key) || Tables::Find(Kind::Function, 0, key) ||
           Tables::Find(Kind::Function, 1, key) || Tables::Find(Kind::Function, 2, key);
}

void FunctionBinder::Store(Kind kind, std::size_t arity, const std::string& key, Binding binding)
{
    Tables::Of(kind, arity)[key] = std::make_shared<const Binding>(std::move(binding));
}

Value FunctionBinder::Call(Kind kind, const std::string& key, Arguments arguments)
{
    const auto binding = Tables::Find(kind, arguments.size(), key);
    if (!binding) {
        throw KeyNotFoundError(fmt::format("No {} of {} arguments is bound to {}",
                                           kind == Kind::Action ? "action" : "function", arguments.size(), key));
    }
    if (!*binding) {
        throw NullReferenceError(fmt::format("{} is bound to nothing", key));
    }
    return (*binding)(arguments.begin());
}

bool FunctionBinder::TryRun(const std::string& key, Arguments arguments)
{
    const auto binding = Tables::Find(Kind::Action, arguments.size(), key);
    if (binding && *binding) {
        (*binding)(arguments.begin());
    }
    // An empty action is not run but still counts as bound, so SafeRun answers true for it.
    return binding != nullptr;
}

}  // namespace sdk::QuilloxSDK
