/*
 * Shows the captured log as a scrolling list above the details of the entry last clicked. Only the
 * entries near the visible part have rows: _visibleLogs holds these in ascending order of index,
 * and idle rows wait in the pool. New entries resize the content, a shift also refills the rows,
 * and both end in UpdateScroll, which trims the rows and then fills up at both ends. An index is a
 * position in the buffer, so it stands for another entry once older ones are dropped.
 */
#include "tools/console/logs/logs_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"
#include "tools/console/core/in_game_console.h"

namespace console {

using namespace engine;

namespace {

constexpr Placement kAllButOuterTenths{.At = {{0, 0.1f}, {1, 0.9f}}};
constexpr Placement kUpperHalf{.At = {{0, 0.5f}, {1, 1}}};
constexpr Placement kLowerHalf{.At = {{0, 0}, {1, 0.5f}}};
constexpr Color kBackground = kBlack.WithAlpha(0.87f);
constexpr Color kDivider{0.4f, 0.4f, 0.4f, 1};
constexpr float kDividerHeight = 4;
constexpr float kDetailsMargin = 25;
constexpr float kMessageSize = 75;
constexpr float kStackTraceSize = 32;
constexpr float kRowHeight = InGameConsoleLogItem::LOG_ITEM_HEIGHT;

}  // namespace

InGameConsoleLogsPanel& InGameConsoleLogsPanel::InitializePanel(engine::Node& parent)
{
    // Built once: later calls return the same panel, whatever parent they pass.
    if (!_instance) {
        engine::Node& root = AddTouchArea(parent, "~LogsPanel", kAllButOuterTenths, kBackground).Node();
        _instance = root.SetActive(false).Add<InGameConsoleLogsPanel>();
        _instance->AddDetails();
        _instance->AddList();
        AddImage(root, "~Divider", {}, {.At = {{0, 0.5f}, {1, 0.5f}}, .Size = {0, kDividerHeight}}, kDivider);
    }
    return *_instance;
}

void InGameConsoleLogsPanel::AddDetails()
{
    _scrollRectLogDetailField = AddScrollView(Node(), "~LogDetailScrollRect", kLowerHalf);
    engine::Node& content = _scrollRectLogDetailField->Content->Node().SetName("~LogDetailsScrollRectContent");
    ColumnLayout& layout = content.Add<ColumnLayout>();
    layout.Margin = {.Left = kDetailsMargin, .Right = kDetailsMargin};
    layout.FitsHeight = true;

    // The column's margin covers only left and right; this empty element keeps the text off the
    // top edge and scrolls away with it.
    AddElement(content, "~PaddingObject").Add<LayoutElement>().Height = kDetailsMargin;
    _detailsText =
        AddRichLabel(content, "~LogDetailText", {.Size = kMessageSize, .Horizontal = Align::Start, .Wraps = true});
    InGameConsoleLogItem::LogItemClicked.Add(this, &InGameConsoleLogsPanel::ShowDetails);
}

void InGameConsoleLogsPanel::AddList()
{
    _scrollRectLogItemsField = AddScrollView(Node(), "~LogItemsScrollRect", kUpperHalf);
    _scrollRectLogItemsField->Content->Node().SetName("~LogItemsScrollRectContent");
    _scrollRectLogItemsField->Scrolled.Add(this, &InGameConsoleLogsPanel::UpdateScroll);
    InGameConsole::LogCountChanged.Add(this, &InGameConsoleLogsPanel::OnLogCountChanged);
    InGameConsole::LogsShifted.Add(this, &InGameConsoleLogsPanel::UpdateVisibleLogs);
    // Shows what was captured before the panel existed; needs the scroll view made above.
    OnLogCountChanged();
}

void InGameConsoleLogsPanel::OnLogCountChanged()
{
    const auto count = static_cast<float>(InGameConsole::Logs()->Count());
    // At least as high as the view: 200 entries need 8400, while 10 need only 420 and may leave
    // the view part empty.
    _scrollRectLogItemsField->Content->SetSize({0, std::max(HeightOfLogsView(), count * kRowHeight)});
    UpdateScroll();
}

void InGameConsoleLogsPanel::UpdateVisibleLogs()
{
    // Lowering the buffer's size leaves rows that have no entry any more.
    while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex() >= InGameConsole::Logs()->Count()) {
        _pool.ToPool(*_visibleLogs.back());
        _visibleLogs.pop_back();
    }
    // The rows stay in place and get new contents: after one entry is dropped, index 5 holds what
    // was at 6.
    for (const Ref<InGameConsoleLogItem>& row : _visibleLogs) {
        // The worker may drop entries after the count was read, so the lookup can fail; the row
        // then keeps its text.
        if (LogEntry entry; InGameConsole::TryGetLogItem(row->CurrentLogIndex(), entry)) {
            row->SetLog(std::move(entry));
        }
    }
    OnLogCountChanged();
}

void InGameConsoleLogsPanel::UpdateScroll()
{
    // Rounds up: at 100 this gives 3, though row 2 covers 84 to 126, so it takes the tolerance to
    // keep a row that the top edge cuts through.
    const auto rowAt = [](float y) { return static_cast<int>(std::ceil(y / kRowHeight)); };
    const float top = _scrollRectLogItemsField->Offset();
    const int first = std::max(rowAt(top - VIEW_BOUNDS_TOLERANCE), 0);
    const int last = rowAt(top + HeightOfLogsView() + VIEW_BOUNDS_TOLERANCE);

    // Both ends are trimmed first, so that the rows which leave are the ones that come back.
    std::erase_if(_visibleLogs, [&](const Ref<InGameConsoleLogItem>& row) {
        const bool leaves = row->CurrentLogIndex() < first || row->CurrentLogIndex() > last;
        if (leaves) {
            _pool.ToPool(*row);
        }
        return leaves;
    });
    // If rows 3 to 12 were shown and 5 to 14 are due, 3 and 4 have just gone to the pool; with no
    // others waiting there they come back here as 13 and 14, and CheckTopWise adds nothing.
    CheckBottomWise(first, last);
    CheckTopWise(first, last);
}

void InGameConsoleLogsPanel::CheckBottomWise(int first, int last)
{
    for (int index = _visibleLogs.empty() ? first : _visibleLogs.back()->CurrentLogIndex() + 1; index <= last;
         ++index) {
        InGameConsoleLogItem* row = ProvideRow(index);
        if (row == nullptr) {
            return;
        }
        _visibleLogs.emplace_back(row);
    }
}

void InGameConsoleLogsPanel::CheckTopWise(int first, int last)
{
    for (int index = _visibleLogs.empty() ? last : _visibleLogs.front()->CurrentLogIndex() - 1; index >= first;
         --index) {
        if (InGameConsoleLogItem* row = ProvideRow(index)) {
            _visibleLogs.emplace_front(row);
        }
    }
}

InGameConsoleLogItem* InGameConsoleLogsPanel::ProvideRow(int index)
{
    LogEntry entry;
    if (!InGameConsole::TryGetLogItem(index, entry)) {
        return nullptr;
    }
    InGameConsoleLogItem& row = _pool.ProvideLogItem(_scrollRectLogItemsField->Content->Node());
    row.SetLogIndex(index);
    row.SetLog(std::move(entry));
    return &row;
}

float InGameConsoleLogsPanel::HeightOfLogsView() const
{
    return _scrollRectLogItemsField->Node().Get<RectTransform>().Size().y;
}

void InGameConsoleLogsPanel::ShowDetails(const LogEntry& entry)
{
    // Runs, not markup: a message may hold anything.
    _detailsText->Runs = {{.Text = entry.Message + '\n', .IsBold = true},
                          {.Text = entry.StackTrace, .Size = kStackTraceSize}};
    _detailsText->Style.Fill = ColorOf(entry.Type);
    // Back to the top, as the entry shown before may have been scrolled down.
    _scrollRectLogDetailField->ScrollTo(0);
}

}  // namespace console
