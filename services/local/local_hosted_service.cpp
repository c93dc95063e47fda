/*
 * Does a hosted backend's work on this machine: it journals events and serves remote values from
 * the settings. Events queue in memory and reach the journal, oldest first, while collection is
 * enabled. Remote values take two steps, Fetch to stage them and Activate to make them the ones
 * that ActiveValues answers.
 */
#include <fmt/core.h>

#include <deque>

#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "services/hosted_service.h"
#include "services/local/callback_queue.h"
#include "services/local/journal.h"

namespace services {
namespace {

constexpr std::size_t kMaxHeldEvents = 1000;

class LocalHostedService final : public HostedService {
public:
    void CheckDependencies(std::function<void(const std::string&)> onChecked) override
    {
        _callbacks.Post([onChecked] { onChecked(kAvailable); });
    }

    void SetLogLevel(LogLevel level) override { _logLevel = level; }

    void SetCollectionEnabled(bool enabled) override
    {
        _isCollecting = enabled;
        WriteHeldEvents();
    }

    void LogEvent(const std::string& name, const Fields& parameters) override
    {
        if (_logLevel <= LogLevel::Debug) {
            engine::Log::Info("[HostedService] {} with {} parameters", name, parameters.size());
        }
        // Checked before the insertion, so the queue never exceeds its limit: event 1001 pushes
        // out the first. This matters only while collection is off, since otherwise each call
        // empties the queue.
        if (_held.size() == kMaxHeldEvents) {
            _held.pop_front();
        }
        _held.emplace_back(name, parameters);
        WriteHeldEvents();
    }

    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        // Goes the way of an event, so it waits for consent and keeps its place among the events
        // around it.
        LogEvent("user_property", {{name, value}});
    }

    bool ServesRemoteValues() const override
    {
        const engine::Settings& settings = engine::Settings::Current();
        // False only when the settings name a URL and give no values of their own.
        return settings.RemoteValues || settings.RemoteConfigUrl.empty();
    }

    void Fetch(std::function<void()> onEnded) override
    {
        // Starts from an empty table and discards a fetch that was never activated. Settings
        // without values still count as a fetch, so the next Activate reports news.
        _fetched.emplace();
        for (const auto& [key, value] : engine::Settings::Current().RemoteValues.value_or(engine::SettingTable{})) {
            (*_fetched)[key] = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        }
        _callbacks.Post(std::move(onEnded));
    }

    void Activate(std::function<void(std::optional<bool>)> onEnded) override
    {
        const bool hasNews = _fetched.has_value();
        if (hasNews) {
            // Replaces the whole table, so a key missing from the new fetch disappears. A second
            // Activate without a Fetch keeps the values and answers false.
            _active = *std::exchange(_fetched, std::nullopt);
        }
        _callbacks.Post([onEnded, hasNews] { onEnded(hasNews); });
    }

    std::map<std::string, std::string> ActiveValues() const override { return _active; }

private:
    /// Events wait in memory until the user has agreed to their collection.
    void WriteHeldEvents()
    {
        for (; _isCollecting && !_held.empty(); _held.pop_front()) {
            _journal.Append(_held.front().first, _held.front().second);
        }
    }

    CallbackQueue _callbacks;
    Journal _journal{"hosted"};
    std::deque<std::pair<std::string, Fields>> _held;
    bool _isCollecting = false;
    LogLevel _logLevel = LogLevel::Warning;
    std::optional<std::map<std::string, std::string>> _fetched;
    std::map<std::string, std::string> _active;
};

}  // namespace

HostedService& HostedService::Local()
{
    return engine::AppState<LocalHostedService>();
}

}  // namespace services
