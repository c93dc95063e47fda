#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

/// The application's assets of one kind, by name. Builders on worker threads may ask it for their parts.
template <class Asset>
class AssetLibrary {
public:
    /// The asset of this name; `describe(Asset&)` fills it in if it is new.
    template <class Describe>
    std::shared_ptr<Asset> Obtain(const std::string& name, Describe&& describe)
    {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _byName.find(name); found != _byName.end()) {
            return found->second;
        }
        ForgetUnusedIfCrowded();
        auto asset = std::make_shared<Asset>();
        describe(*asset);
        return _byName[name] = std::move(asset);
    }

private:
    static constexpr std::size_t kFewAssets = 256;

    /// The renderer holds a handle to whatever it has built, so this throws away only recipes.
    void ForgetUnusedIfCrowded()
    {
        if (_byName.size() >= _crowdedAt) {
            std::erase_if(_byName, [](const auto& entry) { return entry.second.use_count() == 1; });
            _crowdedAt = std::max(kFewAssets, _byName.size() * 2);
        }
    }

    std::mutex _mutex;
    std::unordered_map<std::string, std::shared_ptr<Asset>> _byName;
    std::size_t _crowdedAt = kFewAssets;
};

}  // namespace engine
