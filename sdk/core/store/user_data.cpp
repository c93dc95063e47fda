/*
 * Keeps the saved values in memory, in one Store for the application, and has a StoreFile write
 * them out. Saving sets the value, marks the store as changed and calls the key's listeners; the
 * next late update then passes the entries to the file. Losing focus and pausing request a write
 * and wait for it, and quitting also reports what failed. The functions that touch the data reach
 * it through Instance(), so the first of them to run loads the file.
 */
#include "sdk/core/store/user_data.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/scene/application.h"
#include "sdk/core/kernel/hub.h"
#include "sdk/core/store/store_file.h"
#include "sdk/core/vocabulary/quillox_event.h"

namespace sdk {
namespace {

constexpr const char* kFileName = "playerData.bin";

/// The store of the running application. The writer thread only ever sees copies of its entries.
struct Store : engine::Object {
    Store()
    {
        QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_LATE_UPDATE, {this, &Store::SaveIfUpdated});
        QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_APPLICATION_FOCUS_FALSE, {this, &Store::ForceSave});
        QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_APPLICATION_PAUSE_TRUE, {this, &Store::ForceSave});
        // No frame follows the last pause, and its later listeners may have saved something.
        QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_APPLICATION_QUIT, {this, &Store::FinishSaving});
    }

    void SaveIfUpdated()
    {
        if (std::exchange(HasChanges, false)) {
            File.RequestWrite(Data);
        }
        // Heard on the main thread, at the end of the frame after the failure.
        if (!HasToldOfFailure && File.Outcomes().LastFailed) {
            // Set once and not cleared again, so the event goes out at most once in a run, however
            // many writes fail later.
            HasToldOfFailure = true;
            QuilloxSDK::SendSDKEvent(QuilloxEvent::SavedData::ON_WRITE_FAILED);
        }
    }

    void ForceSave()
    {
        // Requested even if nothing has changed. HasChanges stays as it is, so a pending change is
        // also written at the next late update.
        File.RequestWrite(Data);
        File.WaitForWrites();
    }

    void FinishSaving()
    {
        SaveIfUpdated();
        // The wait has to come before the report, because the outcome of a write is known only
        // when it has ended.
        File.WaitForWrites();
        SayWhatWasLost();
    }

    /// The last word on the writes of the run, in one line.
    void SayWhatWasLost()
    {
        const WriteOutcomes outcomes = File.Outcomes();
        // A request carries the whole of Data, so one good write makes up for the failed ones
        // before it. That is why the last outcome alone decides between an error and a warning.
        if (outcomes.LastFailed) {
            engine::Log::Error(
                "Progress since the last good save is lost: the last write of the saved data failed, "
                "one of {} failed writes in this run. {}",
                outcomes.Failures, outcomes.LastReason);
        } else if (outcomes.Failures > 0) {
            engine::Log::Warning("{} writes of the saved data failed in this run; a later one kept everything",
                                 outcomes.Failures);
        }
    }

    // Must stay above Data, whose initializer loads from it: members are initialized in the order
    // of their declaration.
    StoreFile File{engine::DataFolder::PathOf(kFileName), *engine::AppState<StoreDisk>().Files};
    Parameters Data = File.Load();
    std::unordered_map<std::string, std::vector<DataListener>> DataChangeCallbacks;
    bool HasChanges = false;
    bool HasToldOfFailure = false;
};

Store& Instance()
{
    return engine::AppState<Store>();
}

// With the flag set, a key that the store lacks is saved first, from the preferences or else as
// the default, so later calls find it in the store. That save calls the key's listeners like any
// other. A preference that cannot be converted throws before anything is stored.
template <class T>
T LoadTakingOver(const std::string& key, const T& defaultValue, bool tryPlayerPrefsFirst)
{
    if (tryPlayerPrefsFirst && !UserData::HasKey(key)) {
        UserData::Save(key, engine::Preferences::Has(key) ? Convert<T>(engine::Preferences::Get(key)) : defaultValue);
    }
    return UserData::Load(key, defaultValue);
}

}  // namespace

void UserData::Init()
{
    Instance();
}

void UserData::Save(const std::string& key, Value value)
{
    Store& store = Instance();
    // Stored before the callbacks run, so a callback that loads the key sees the new value, and
    // one that throws does not undo the save.
    store.Data.Set(key, value);
    store.HasChanges = true;
    if (const auto entry = store.DataChangeCallbacks.find(key); entry != store.DataChangeCallbacks.end()) {
        // Runs over a copy, since a callback may add or remove callbacks for this key, which would
        // invalidate the iterators of the original list.
        for (const DataListener& callback : std::vector(entry->second)) {
            if (callback) {
                callback(Payload(value));
            }
        }
    }
}

bool UserData::HasKey(const std::string& key)
{
    return Instance().Data.Contains(key);
}

std::string UserData::Load(const std::string& key, const char* defaultValue)
{
    return Load<std::string>(key, Value(defaultValue).ToText());
}

int UserData::Load(const std::string& key, int defaultValue, bool tryPlayerPrefsFirst)
{
    return LoadTakingOver(key, defaultValue, tryPlayerPrefsFirst);
}

float UserData::Load(const std::string& key, float defaultValue, bool tryPlayerPrefsFirst)
{
    return LoadTakingOver(key, defaultValue, tryPlayerPrefsFirst);
}

std::string UserData::Load(const std::string& key, const std::string& defaultValue, bool tryPlayerPrefsFirst)
{
    return LoadTakingOver(key, defaultValue, tryPlayerPrefsFirst);
}

void UserData::AddAlteringCallback(const std::string& key, DataListener callback)
{
    Instance().DataChangeCallbacks[key].push_back(std::move(callback));
}

void UserData::RemoveAlteringCallback(const std::string& key, const DataListener& callback)
{
    std::vector<DataListener>& callbacks = Instance().DataChangeCallbacks[key];
    // Removes the first match only: a callback that was added twice is still called once for each
    // save.
    if (const auto first = std::ranges::find(callbacks, callback); first != callbacks.end()) {
        callbacks.erase(first);
    }
}

void UserData::ForceSyncSaveData()
{
    Instance().ForceSave();
}

void UserData::DeleteUserData()
{
    Instance().File.Delete();
    // The preferences have to go too, or LoadTakingOver could bring old values back in the next
    // run.
    engine::Preferences::Clear();
    engine::Preferences::Save();
    engine::Application::Current().RequestQuit();
}

bool UserData::LastWriteFailed()
{
    return Instance().File.Outcomes().LastFailed;
}

std::string UserData::GetDataPath()
{
    return Instance().File.Path();
}

const Value* UserData::Find(const std::string& key)
{
    return Instance().Data.Find(key);
}

const Value& UserData::At(const std::string& key)
{
    return Instance().Data.At(key);
}

void UserData::LogUnreadable(const std::string& key, const ValueError& error)
{
    engine::Log::Error("The saved value {} is read as its default. {}", key, error.what());
}

}  // namespace sdk
