/*
 * Runs queued routines on the console's node and builds the button and panels there once asked to.
 * StartRunners must come first, since Initialize works on the view it makes. Routines pushed from
 * other threads wait in MainThreadRoutines until OnUpdate starts them, and the loop that drains
 * InGameConsole's actions is itself such a routine. Init is reached by way of that loop.
 */
#include "tools/console/core/view_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "tools/console/commands/commands_panel.h"
#include "tools/console/core/in_game_console.h"
#include "tools/console/logs/logs_panel.h"

namespace console {
namespace {

using namespace engine;
using ActivePanelTypes = InGameConsoleViewManager::ActivePanelTypes;

constexpr Vec2 kReferenceResolution{2436, 1125};
constexpr float kWidthHeightMatch = 0.5f;
constexpr float kButtonShareOfScreen = 0.125f;
constexpr Color kButtonColor = kWhite.WithAlpha(0.05f);
constexpr Color kButtonColorAfterException{1, 0, 1, 1};
// Must match ActivePanelTypes, whose values run from 0 without gaps, or the button's cycle breaks.
constexpr int kPanelTypeCount = 3;

Routine RunToEnd(RoutineCallback<Routine()> factory)
{
    co_await factory();
}

Routine RunWhenever(RoutineCallback<bool()> condition, RoutineCallback<Routine()> factory)
{
    for (;;) {
        co_await Until(condition);
        // Calls the factory anew each time round, as a finished coroutine cannot be run again.
        co_await factory();
    }
}

class InGameConsoleView : public Component {
public:
    static inline Ref<InGameConsoleView> Instance;
    /// Not in the application's state, which only the main thread may ask for.
    static inline LockedQueue<RoutineFactory> MainThreadRoutines;

    void Init()
    {
        Node().SetLayer(kUiLayer).Add<Canvas>().Order = kConsoleOrder;
        Node().Add<RectTransform>().SetPlacement(kFillParent);
        Node().Add<CanvasScaler>(kReferenceResolution, kWidthHeightMatch);
        // The logs panel reads InGameConsole::Logs() while it is being built, so the buffer must
        // still exist.
        _panels[ActivePanelTypes::Logs] = InGameConsoleLogsPanel::InitializePanel(Node()).Node();
        _panels[ActivePanelTypes::Commands] = InGameConsoleCommandsPanel::InitializePanel(Node()).Node();
        AddSwitchingButton();
    }

protected:
    void OnDestroy() override
    {
        // The event is static, so the handler would outlast this view. If Init never ran, the
        // subscription is still 0, which SharedEvent does not hand out as it counts from 1, and
        // nothing is removed.
        InGameConsole::ExceptionOccured.Remove(_onException);
        MainThreadRoutines.TakeAll();
    }

private:
    void OnUpdate() override
    {
        for (const RoutineFactory& factory : MainThreadRoutines.TakeAll()) {
            StartRoutine(*this, RunToEnd(factory));
        }
    }

    void AddSwitchingButton()
    {
        // A square with an eighth of the shorter side: on a screen of 2436 by 1125 that is about
        // 141.
        const Vec2 size(kButtonShareOfScreen * std::min(Screen::Width(), Screen::Height()));
        const Ref<Image> face = AddTouchArea(Node(), "~_switchingButton",
                                             {.At = anchor::kTopLeft, .Size = size, .Pivot = {0, 1}}, kButtonColor);
        face->Node().Add<Button>().Clicked.Add(this, &InGameConsoleView::ShowNextPanel);
        // The event is raised on the logging thread, so the tint is changed by a posted action.
        _onException = InGameConsole::ExceptionOccured.Add(
            [face] { InGameConsole::RunOnMainThread([face] { face->Tint = kButtonColorAfterException; }); });
    }

    void ShowNextPanel()
    {
        // Goes None 0, Logs 1, Commands 2 and, as (2 + 1) % 3 is 0, back to None, which has no
        // panel and so hides both.
        _activePanel = static_cast<ActivePanelTypes>((static_cast<int>(_activePanel) + 1) % kPanelTypeCount);
        for (const auto& [type, panel] : _panels) {
            panel->SetActive(type == _activePanel);
        }
    }

    std::map<ActivePanelTypes, Ref<engine::Node>> _panels;
    ActivePanelTypes _activePanel = ActivePanelTypes::None;
    SharedEvent::Subscription _onException = 0;
};

}  // namespace

void InGameConsoleViewManager::StartRunners()
{
    InGameConsoleView::Instance = SceneRoot().AddChild("~InGameConsole").Add<InGameConsoleView>();
}

void InGameConsoleViewManager::Initialize()
{
    InGameConsole::RunOnMainThread([] { InGameConsoleView::Instance->Init(); });
}

void InGameConsoleViewManager::StartRoutineOnMain(RoutineFactory factory)
{
    InGameConsoleView::MainThreadRoutines.Push(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedRoutineOnMain(std::function<bool()> condition, RoutineFactory factory)
{
    StartRoutineOnMain([condition, factory] { return RunWhenever(condition, factory); });
}

}  // namespace console
