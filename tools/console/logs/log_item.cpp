/*
 * Draws one row of the log list and recycles rows that have scrolled out of view. A row keeps the
 * whole entry for the click event and shows only a shortened line of it. The pool hands out the
 * row at its front and takes returned ones at its back; a reused row still holds its former index
 * and entry, so SetLogIndex and SetLog must follow.
 */
#include "tools/console/logs/log_item.h"

#include <algorithm>
#include <array>

#include "engine/ui/rich_label.h"
#include "tools/console/core/in_game_console.h"

namespace console {

using namespace engine;

namespace {

// Indexed by the number of the LogType, so the order must follow that enum; ColorOf throws for a
// number beyond the table.
constexpr std::array<Color, kLogTypeCount> kColorMapping{{
    {1, 0, 0, 1},        // Error
    {1, 0.1f, 0.7f, 1},  // Assert
    {1, 0.5f, 0.3f, 1},  // Warning
    {1, 1, 1, 1},        // Log
    {1, 0, 1, 1},        // Exception
}};
constexpr Color kEvenBackground{0.1f, 0.1f, 0.1f, 1};
constexpr Color kOddBackground = kBlack;
constexpr float kFontSize = 32;
constexpr float kSideMargin = 12;
/// More than a row has room for; the rest of a long message need not be typeset every frame.
constexpr std::size_t kMostBytesInRow = 200;

}  // namespace

Color ColorOf(LogType type)
{
    return kColorMapping.at(static_cast<std::size_t>(type));
}

InGameConsoleLogItem& InGameConsoleLogItem::Add(engine::Node& parent)
{
    engine::Node& root = AddElement(parent, "~LogItem").SetActive(false);
    auto& row = root.Add<InGameConsoleLogItem>();
    row._backgroundImage = AddTouchArea(root, "~LogItemBG");
    row._logText = AddLabel(root, "~LogItemText", "", {}, {.At = anchor::kFill, .Size = {-2 * kSideMargin, 0}});
    return row;
}

void InGameConsoleLogItem::SetLogIndex(int index)
{
    _index = index;
    // Rows are placed downwards from the top edge: index 3 lies at -126, which is 3 times 42.
    Node().Get<RectTransform>().SetPlacement({.At = anchor::kTopEdge,
                                              .Offset = {0, -LOG_ITEM_HEIGHT * static_cast<float>(index)},
                                              .Size = {0, LOG_ITEM_HEIGHT},
                                              .Pivot = {0.5f, 1}});
    _backgroundImage->Tint = index % 2 == 0 ? kEvenBackground : kOddBackground;
}

void InGameConsoleLogItem::SetLog(LogEntry entry)
{
    _log = std::move(entry);
    const TextStyle style{.Size = kFontSize, .Fill = ColorOf(_log.Type), .Horizontal = Align::Start};
    _logText->Style = IsFatal(_log.Type) ? Emboldened(style) : style;
    _logText->Text = _log.Message.substr(0, kMostBytesInRow);
    // Only the label's copy is changed; a click still passes on the message with its line breaks.
    std::ranges::replace(_logText->Text, '\n', ' ');
}

InGameConsoleLogItem& InGameConsoleLogItemPool::ProvideLogItem(Node& parent)
{
    if (_inPoolLogItems.empty()) {
        _inPoolLogItems.emplace_back(InGameConsoleLogItem::Add(parent));
    }
    InGameConsoleLogItem& row = *_inPoolLogItems.front();
    _inPoolLogItems.pop_front();
    row.Node().SetActive(true);
    return row;
}

void InGameConsoleLogItemPool::ToPool(InGameConsoleLogItem& row)
{
    row.Node().SetActive(false);
    _inPoolLogItems.emplace_back(row);
}

}  // namespace console
