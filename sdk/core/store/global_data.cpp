#include "sdk/core/store/global_data.h"

#include <unordered_map>

namespace sdk {
namespace {

struct GlobalDataStore {
    std::unordered_map<std::string, std::shared_ptr<GlobalData::GlobalDataObject>> KeyValueStore;
};

auto& Entries()
{
    return engine::AppState<GlobalDataStore>().KeyValueStore;
}

}  // namespace

void GlobalData::GlobalDataObject::Set(Value value)
{
    if (_dataState == GlobalDataState::Empty) {
        Create(std::move(value));
    } else if (_dataState != GlobalDataState::Deleted) {
        Update(std::move(value));
    }
}

void GlobalData::GlobalDataObject::Create(Value data)
{
    _data = std::move(data);
    Enter(GlobalDataState::Created);
}

void GlobalData::GlobalDataObject::Update(Value data)
{
    _data = std::move(data);
    Enter(GlobalDataState::Updated);
}

void GlobalData::GlobalDataObject::Delete()
{
    Enter(GlobalDataState::Deleted);
    _data = {};
    ListenersOf(GlobalDataState::Deleted).Clear();
}

void GlobalData::GlobalDataObject::SetListener(GlobalDataState state, const StateListener& listener)
{
    ListenersOf(state).Add(listener);
}

void GlobalData::GlobalDataObject::SetListener(const StateListener& listener)
{
    for (auto& listeners : _stateListeners) {
        listeners.Add(listener);
    }
}

void GlobalData::GlobalDataObject::RemoveListener(GlobalDataState state, const StateListener& listener)
{
    ListenersOf(state).Remove(listener);
}

void GlobalData::GlobalDataObject::RemoveListener(const StateListener& listener)
{
    for (auto& listeners : _stateListeners) {
        listeners.Remove(listener);
    }
}

engine::Event<GlobalData::GlobalDataObject&>& GlobalData::GlobalDataObject::ListenersOf(GlobalDataState state)
{
    return _stateListeners.at(static_cast<std::size_t>(state));
}

void GlobalData::GlobalDataObject::Enter(GlobalDataState state)
{
    _dataState = state;
    ListenersOf(state).Raise(*this);
}

std::shared_ptr<GlobalData::GlobalDataObject> GlobalData::Get(const Name& key)
{
    std::shared_ptr<GlobalDataObject>& entry = Entries()[key.Text];
    if (!entry) {
        entry = std::make_shared<GlobalDataObject>();
    }
    return entry;
}

std::shared_ptr<GlobalData::GlobalDataObject> GlobalData::Set(const Name& key, Value data)
{
    std::shared_ptr<GlobalDataObject> entry = Get(key);
    entry->Set(std::move(data));
    return entry;
}

bool GlobalData::Contains(const Name& key)
{
    return Entries().contains(key.Text);
}

void GlobalData::Delete(const Name& key)
{
    if (!Contains(key)) {
        throw KeyNotFoundError("GlobalData has no entry " + key.Text);
    }
    Get(key)->Delete();
    Entries().erase(key.Text);
}

}  // namespace sdk
