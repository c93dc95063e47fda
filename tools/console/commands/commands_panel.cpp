/*
 * Builds the hidden commands panel once and fills it from a snapshot of the registry. A routine
 * adds the headings, rows and controls a frame apart, so that a long list does not hold up a
 * single frame. Commands registered after the snapshot do not appear. Rows that refresh themselves
 * listen to the static Enabled and Updated events, which the panel raises.
 */
#include "tools/console/commands/commands_panel.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "tools/console/commands/command_row.h"
#include "tools/console/commands/elements.h"
#include "tools/console/core/in_game_console.h"

namespace console {

using namespace engine;

namespace {

constexpr Placement kAllButLowestTenth{.At = {{0, 0.1f}, {1, 1}}};
constexpr Color kBackground = kBlack.WithAlpha(0.87f);
constexpr Color kContainerEvenBGColor{0.4f, 0.4f, 0.7f, 1};
constexpr Color kContainerOddBGColor{0.4f, 0.2f, 0.7f, 1};
/// Keeps the first heading clear of the corner button.
constexpr float kTopMarginShare = 0.075f;
constexpr float kHeadingHeight = 96;

}  // namespace

InGameConsoleCommandsPanel& InGameConsoleCommandsPanel::InitializePanel(engine::Node& parent)
{
    if (!_instance) {
        engine::Node& root = AddTouchArea(parent, "~CommandsPanel", kAllButLowestTenth, kBackground).Node();
        _instance = root.SetActive(false).Add<InGameConsoleCommandsPanel>();
        _instance->AddScrollView();
        // Must come before the routine starts: it walks this member by reference across many
        // frames, so the list may not change while rows are being added.
        _instance->_commandsDictionary = GatherBindingInfo();
        InGameConsole::RunRoutineOnMainThread([] { return _instance->InitializeCommandItemsField(); });
    }
    return *_instance;
}

void InGameConsoleCommandsPanel::AddScrollView()
{
    const ScrollView& view = engine::AddScrollView(Node(), "~CommandItemsScrollRect", kFillParent);
    _commandsContent = view.Content->Node().SetName("~CommandItemsScrollRectContent");
    ColumnLayout& layout = _commandsContent->Add<ColumnLayout>();
    // Takes the height as it is now and rounds down to whole units: 1030 * 0.075 = 77.25 gives 77.
    layout.Margin.Top = std::trunc(kTopMarginShare * view.Node().Get<RectTransform>().Size().y);
    layout.FitsHeight = true;
    RebuildWhenShown(layout);
}

Routine InGameConsoleCommandsPanel::InitializeCommandItemsField()
{
    bool isEven = true;
    for (const CommandGroup& group : _commandsDictionary) {
        CreateText(*_commandsContent, group.Name).Node().Add<LayoutElement>().Height = kHeadingHeight;
        co_await NextFrame();
        for (const CommandData& command : group.Commands) {
            // Uses the flag and flips it in one step. It is not reset at a heading, so the colours
            // keep alternating from one group to the next.
            const Color background = std::exchange(isEven, !isEven) ? kContainerEvenBGColor : kContainerOddBGColor;
            const Ref<CommandRow> row = CommandRow::Add(*_commandsContent, command, background);
            co_await NextFrame();
            // Adding controls can throw: a field's row fetches its value at once, and an
            // enumeration value without a name has no text.
            Guarded([row] { row->AddControls(); });
            co_await NextFrame();
        }
    }
}

}  // namespace console
