#pragma once

#include <array>
#include <memory>

#include "engine/core/event.h"
#include "sdk/core/kernel/listener.h"

namespace sdk {

/// Values that modules share for one run, and can watch. Main thread only.
class GlobalData {
public:
    /// The life of an entry, in order. Deleted is final.
    enum class GlobalDataState { Empty, Created, Updated, Deleted };

    /// One entry: a value, and the listeners of each state.
    class GlobalDataObject {
    public:
        using StateListener = engine::Delegate<void(GlobalDataObject&)>;

        GlobalDataState CurrentState() const { return _dataState; }

        /// The value, which must be exactly a T (see Value::As).
        template <class T>
        T GetData() const
        {
            return _data.As<T>();
        }

        /// Creates or updates, as the state calls for; does nothing once deleted.
        void Set(Value value);
        void Create(Value data);
        void Update(Value data);
        /// Its listeners still see the old value.
        void Delete();

        void SetListener(GlobalDataState state, const StateListener& listener);
        /// Listens to every state.
        void SetListener(const StateListener& listener);
        void RemoveListener(GlobalDataState state, const StateListener& listener);
        void RemoveListener(const StateListener& listener);

    private:
        engine::Event<GlobalDataObject&>& ListenersOf(GlobalDataState state);
        void Enter(GlobalDataState state);

        Value _data;
        GlobalDataState _dataState = GlobalDataState::Empty;
        std::array<engine::Event<GlobalDataObject&>, 4> _stateListeners;
    };

    /// The key's entry; an empty one is made if there is none.
    static std::shared_ptr<GlobalDataObject> Get(const Name& key);
    static std::shared_ptr<GlobalDataObject> Set(const Name& key, Value data);
    static bool Contains(const Name& key);
    /// Throws KeyNotFoundError if there is no such entry.
    static void Delete(const Name& key);
};

}  // namespace sdk
