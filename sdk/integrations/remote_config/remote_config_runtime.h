#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "sdk/core/values/value.h"

namespace sdk::remoteconfig {

/// When each phase of start-up ran, in real seconds since the application started.
class RuntimeInitializationTimer {
public:
    /// Start-up hook of that phase.
    template <engine::StartupPhase Phase>
    static void Record()
    {
        RecordNow(Phase);
    }

    /// A float, or null if the phase has not run.
    static Value TimeOf(engine::StartupPhase phase);

private:
    static void RecordNow(engine::StartupPhase phase);

    std::map<engine::StartupPhase, float> _times;
};

/// Fetches the maker's configuration document, and decides between it, the cached one and none at all.
///
/// It does nothing while the settings name no server.
class RemoteConfigRuntime : public engine::Component {
public:
    /// Real seconds since the application started.
    static constexpr float MaxRCFetchDuration = 12;
    /// The preference that holds the last good document.
    static constexpr const char* kCacheKey = "_RCData";

    /// Start-up hook of the first phase, so that the exchange overlaps the rest of start-up.
    static void SendRequest();
    /// Start-up hook of the last phase: begins polling.
    static void CreateInstance();

protected:
    void OnCreate() override;

private:
    void CheckRCTimer();
    void OnDeadline();
    void OnAnswer();
    void OnBadDocument(const std::string& reason);
    void ApplyCache();
    void ReportFetch();
    Parameters BuildStatusPayload() const;

    static inline engine::Ref<RemoteConfigRuntime> _instance;

    int _nativeConnectionNum = 0;
    bool _justSaveToCache = false;
    std::string _countryCode;
    std::string _kvFetchDuration;
};

}  // namespace sdk::remoteconfig
