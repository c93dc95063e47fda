#pragma once

#include <deque>

#include "engine/ui/rich_label.h"
#include "engine/ui/scroll_view.h"
#include "tools/console/logs/log_item.h"

namespace console {

/// The console's first page: the captured entries above, and the whole of a tapped one below. Only the rows in view
/// exist, however long the list is.
class InGameConsoleLogsPanel : public engine::Component {
public:
    /// How far beyond the view rows are kept ready.
    static constexpr float VIEW_BOUNDS_TOLERANCE = 64;

    /// Builds the panel, hidden. Later calls answer the same panel.
    static InGameConsoleLogsPanel& InitializePanel(engine::Node& parent);

private:
    void AddDetails();
    void AddList();

    void OnLogCountChanged();
    /// Gives the rows in view their entries again, after the buffer has shifted beneath them.
    void UpdateVisibleLogs();
    void UpdateScroll();
    void CheckBottomWise(int first, int last);
    void CheckTopWise(int first, int last);
    /// Null if there is no entry at that index.
    InGameConsoleLogItem* ProvideRow(int index);
    float HeightOfLogsView() const;

    void ShowDetails(const engine::LogEntry& entry);

    static inline engine::Ref<InGameConsoleLogsPanel> _instance;

    engine::Ref<engine::ScrollView> _scrollRectLogItemsField;
    engine::Ref<engine::ScrollView> _scrollRectLogDetailField;
    engine::Ref<engine::RichLabel> _detailsText;
    /// By ascending index, without gaps.
    std::deque<engine::Ref<InGameConsoleLogItem>> _visibleLogs;
    InGameConsoleLogItemPool _pool;
};

}  // namespace console
