#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The running components of one kind, in the order they were enabled.
///
/// A component joins from its OnEnable, typically `AppState<Roster<Light>>().Join(*this)`, and drops out by itself
/// when it stops running.
template <class T>
class Roster {
public:
    /// Adds a component that has just begun running.
    void Join(T& member)
    {
        // A roster that nobody walks (the renderers of a run that draws nothing) must not grow for ever.
        if (_entries.size() == _entries.capacity()) {
            Prune();
        }
        _entries.push_back({Ref<T>(member), member.RunSerial()});
    }

    /// Calls `visit(T&)` for each member. The visitor may change anything; whoever joins meanwhile waits a turn.
    template <class Visitor>
    void ForEach(Visitor&& visit)
    {
        Filter([&visit](T& member) {
            visit(member);
            return true;
        });
    }

    /// As ForEach, but a member for which the visitor answers false leaves.
    template <class Visitor>
    void Filter(Visitor&& visit)
    {
        Prune();
        const Walk walk(_walks);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (_entries[i].IsCurrent() && !visit(*_entries[i].Member)) {
                _entries[i].Member = nullptr;
            }
        }
    }

    /// Whether no member is running.
    bool IsEmpty()
    {
        Prune();
        return _entries.empty();
    }

private:
    struct Entry {
        Ref<T> Member;
        std::uint32_t Serial = 0;

        bool IsCurrent() const { return Member && Member->RunSerial() == Serial; }
    };

    struct Walk {
        explicit Walk(int& count) : Count(++count) {}
        ~Walk() { --Count; }
        int& Count;
    };

    void Prune()
    {
        if (_walks == 0) {
            std::erase_if(_entries, [](const Entry& entry) { return !entry.IsCurrent(); });
        }
    }

    std::vector<Entry> _entries;
    int _walks = 0;
};

}  // namespace engine
