/*
 * Keeps text preferences in memory and writes them to a JSON file in the data folder when the game
 * pauses, resumes or quits, or when Save is called. The store is made on first use, which loads
 * the file and adds the handlers.
 */
#include "engine/platform/preferences.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

using Texts = std::map<std::string, std::string>;

/// The preferences in memory, and the file that they came from.
class PreferenceStore : public Object {
public:
    PreferenceStore()
    {
        // Decided once: if no folder is open at the first use, the path stays empty and the
        // preferences live in memory only.
        if (DataFolder::IsOpen()) {
            _path = DataFolder::PathOf("preferences.json");
            Load();
        }
        Application::Current().PauseChanged.Add(this, [this](bool) { Save(); });
        Application::Current().Quitting.Add(this, &PreferenceStore::Save);
    }

    void MarkChanged()
    {
        _changed = true;
        // Whoever writes while handling a pause or the quit may be running after this store's own handler.
        if (Application::Current().IsPaused()) {
            Save();
        }
    }

    void Save()
    {
        if (!_changed || _path.empty()) {
            return;
        }
        try {
            // By default, dump throws on invalid UTF-8, and one bad text would then stop all
            // preferences from being saved.
            const auto mendBadUtf8 = nlohmann::json::error_handler_t::replace;
            WriteFileAtomically(_path, nlohmann::json(Values).dump(2, ' ', false, mendBadUtf8) + "\n");
            // Reached only after a successful write, so a failed save is tried again at the next
            // occasion.
            _changed = false;
        } catch (const std::exception& failure) {
            Log::Error("The preferences were not saved: {}", failure.what());
        }
    }

    Texts Values;

private:
    void Load()
    {
        try {
            if (const std::optional<std::string> text = ReadFile(_path)) {
                Values = nlohmann::json::parse(*text).get<Texts>();
            }
        } catch (const std::exception&) {
            Log::Warning("{} cannot be read; starting with no preferences", _path);
        }
    }

    std::string _path;
    bool _changed = false;
};

PreferenceStore& Store()
{
    return AppState<PreferenceStore>();
}

}  // namespace

bool Preferences::Has(const std::string& key)
{
    return Store().Values.contains(key);
}

std::string Preferences::Get(const std::string& key, const std::string& fallback)
{
    const auto found = Store().Values.find(key);
    return found != Store().Values.end() ? found->second : fallback;
}

void Preferences::Set(const std::string& key, const std::string& value)
{
    // Get answers its fallback for an absent key, so without Has a new key whose value equals that
    // fallback would not be stored.
    if (!Has(key) || Get(key) != value) {
        Store().Values[key] = value;
        Store().MarkChanged();
    }
}

void Preferences::Remove(const std::string& key)
{
    if (Store().Values.erase(key) > 0) {
        Store().MarkChanged();
    }
}

void Preferences::Clear()
{
    Store().Values.clear();
    Store().MarkChanged();
}

void Preferences::Save()
{
    Store().Save();
}

}  // namespace engine
