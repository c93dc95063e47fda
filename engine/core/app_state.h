#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The home of all "static" state. It ends with the application, so one process can boot, quit and boot afresh.
class AppScope : public Object {
public:
    /// Becomes the current scope; there is at most one at a time.
    AppScope();
    /// Destroys the states, the most recently made first.
    ~AppScope() override;

    /// Throws std::logic_error when no application is running.
    static AppScope& Current();
    static bool Exists();

    /// The scope's one T, made on first use.
    template <class T>
    T& Get()
    {
        static const std::size_t index = NextIndex();
        if (index >= _byIndex.size() || _byIndex[index] == nullptr) {
            Keep(index, {new T(), [](void* state) { delete static_cast<T*>(state); }});
        }
        return *static_cast<T*>(_byIndex[index]);
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::size_t index;
        Owned state;
    };

    static std::size_t NextIndex();
    void Keep(std::size_t index, Owned state);

    std::vector<void*> _byIndex;
    std::vector<Entry> _inOrder;
};

/// The running application's one T, made on first use. Main thread only: hand a worker the reference it needs.
///
/// A static facade keeps its fields in a private struct and reaches them through this. Static Refs and Events need
/// no such care, since their targets and handlers end with the application anyway.
template <class T>
T& AppState()
{
    return AppScope::Current().Get<T>();
}

}  // namespace engine
