#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace console {

/// The colour that entries of this type are shown in.
engine::Color ColorOf(engine::LogType type);

/// One row of the log list. It is used again for other entries as the list scrolls.
class InGameConsoleLogItem : public engine::Component, public engine::IPressHandler {
public:
    static constexpr float LOG_ITEM_HEIGHT = 42;
    static inline engine::Event<const engine::LogEntry&> LogItemClicked;

    /// Makes an inactive row.
    static InGameConsoleLogItem& Add(engine::Node& parent);

    int CurrentLogIndex() const { return _index; }
    /// Moves the row to that entry's place in the list.
    void SetLogIndex(int index);
    void SetLog(engine::LogEntry entry);

    void OnPointerClick(const engine::PointerEvent& /*pointer*/) override { LogItemClicked.Raise(_log); }

private:
    engine::Ref<engine::Label> _logText;
    engine::Ref<engine::Image> _backgroundImage;
    engine::LogEntry _log;
    int _index = 0;
};

/// The rows that are out of view.
class InGameConsoleLogItemPool {
public:
    /// The longest idle row, or a new one; it is active.
    InGameConsoleLogItem& ProvideLogItem(engine::Node& parent);
    void ToPool(InGameConsoleLogItem& row);

private:
    std::deque<engine::Ref<InGameConsoleLogItem>> _inPoolLogItems;
};

}  // namespace console
