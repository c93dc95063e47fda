/*
 * Keeps the overlays by name, so that at most one is alive under each identifier. A destroyed
 * drawer leaves its entry behind, but the entry then tests false and the name can be used again.
 */
#include "tools/console/sdk_commands/on_gui_drawer.h"

#include "sdk/core/quillox_sdk.h"
#include "tools/console/core/view_manager.h"

namespace console::Debugging {
namespace {

// One above the popups, which take kConsoleOrder + 1.
constexpr int kDrawerOrder = kConsoleOrder + 2;

struct Drawers {
    std::map<std::string, engine::Ref<OnGUIDrawer>> ByIdentifier;
};

}  // namespace

OnGUIDrawer* OnGUIDrawer::Create(const std::string& identifier, OnGUIAction action)
{
    engine::Ref<OnGUIDrawer>& drawer = engine::AppState<Drawers>().ByIdentifier[identifier];
    if (drawer) {
        sdk::QuilloxSDK::LogError("Debugging", "OnGuiDrawer already Instantiated! " + identifier);
        return nullptr;
    }
    drawer = AddCanvas(engine::SceneRoot(), "~OnGUIDrawer#" + identifier, kDrawerOrder).Node().Add<OnGUIDrawer>();
    drawer->SetOnGUI(std::move(action));
    return drawer.Get();
}

void OnGUIDrawer::OnGui()
{
    if (_action) {
        _action(*this);
    }
}

}  // namespace console::Debugging
