#include "engine/core/app_state.h"

#include <stdexcept>

namespace engine {
namespace {

AppScope* currentScope = nullptr;

}  // namespace

AppScope::AppScope()
{
    if (currentScope != nullptr) {
        throw std::logic_error("An application is already running");
    }
    currentScope = this;
}

AppScope::~AppScope()
{
    // A destructor may still ask for other states, even for new ones, so take them off one at a time.
    while (!_inOrder.empty()) {
        Entry last = std::move(_inOrder.back());
        _inOrder.pop_back();
        last.state.reset();
        _byIndex[last.index] = nullptr;
    }
    currentScope = nullptr;
}

AppScope& AppScope::Current()
{
    if (currentScope == nullptr) {
        throw std::logic_error("No application is running");
    }
    return *currentScope;
}

bool AppScope::Exists()
{
    return currentScope != nullptr;
}

std::size_t AppScope::NextIndex()
{
    static std::size_t next = 0;
    return next++;
}

void AppScope::Keep(std::size_t index, Owned state)
{
    if (index >= _byIndex.size()) {
        _byIndex.resize(index + 1, nullptr);
    }
    _byIndex[index] = state.get();
    _inOrder.push_back({index, std::move(state)});
}

}  // namespace engine
