#pragma once

#include <string>

#include "sdk/core/kernel/listener.h"
#include "sdk/core/values/conversion.h"

namespace sdk {

/// Everything that is kept across runs, by name. Main thread only.
///
/// Reads and writes touch only memory. The file is written in the background after a frame in which something was
/// saved, and is waited for when the application loses focus or pauses.
class UserData {
public:
    /// Start-up hook: loads the file, which would otherwise happen at the first use.
    static void Init();

    /// Stores the value and tells the key's callbacks, even if it is the same as before.
    static void Save(const std::string& key, Value value);
    static bool HasKey(const std::string& key);

    /// The value converted to a T (see Convert, whose failures reach the caller), or the default if there is none.
    template <class T>
    static T Load(const std::string& key, T defaultValue)
    {
        const Value* stored = Find(key);
        return stored != nullptr ? Convert<T>(*stored) : defaultValue;
    }
    static std::string Load(const std::string& key, const char* defaultValue);

    /// As above; but if asked to, a key that the store lacks is first taken over from the engine's preferences.
    static int Load(const std::string& key, int defaultValue, bool tryPlayerPrefsFirst);
    static float Load(const std::string& key, float defaultValue, bool tryPlayerPrefsFirst);
    static std::string Load(const std::string& key, const std::string& defaultValue, bool tryPlayerPrefsFirst);

    /// The value without conversion. Throws KeyNotFoundError if there is none.
    template <class T>
    static T Load(const std::string& key)
    {
        return At(key).As<T>();
    }

    /// For a caller that must go on whatever the file held: a value that cannot be converted is logged, and the
    /// default is answered.
    template <class T>
    static T LoadOrDefault(const std::string& key, T defaultValue)
    {
        try {
            return Load(key, defaultValue);
        } catch (const ValueError& error) {
            LogUnreadable(key, error);
            return defaultValue;
        }
    }

    /// The callback gets each value saved under the key. Its failure reaches whoever saved.
    static void AddAlteringCallback(const std::string& key, DataListener callback);
    static void RemoveAlteringCallback(const std::string& key, const DataListener& callback);

    /// Writes now, and waits for the disk.
    static void ForceSyncSaveData();
    /// Deletes the file and the preferences, and quits. Nothing is written afterwards.
    static void DeleteUserData();
    static std::string GetDataPath();
    /// Whether the last write that has ended failed, which leaves all saved since the write before it in memory
    /// alone. The first failure of a run is announced as QuilloxEvent::SavedData::ON_WRITE_FAILED.
    static bool LastWriteFailed();

private:
    static const Value* Find(const std::string& key);
    static const Value& At(const std::string& key);
    static void LogUnreadable(const std::string& key, const ValueError& error);
};

}  // namespace sdk
