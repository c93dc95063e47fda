#pragma once

#include <functional>
#include <string>

#include "engine/ui/gui.h"

namespace console::Debugging {

/// A named immediate-mode overlay, above the console and its popups.
class OnGUIDrawer : public engine::Gui {
public:
    using OnGUIAction = std::function<void(Gui&)>;

    /// Logs an error and answers null if a drawer of that name is alive.
    static OnGUIDrawer* Create(const std::string& identifier, OnGUIAction action = {});

    void SetOnGUI(OnGUIAction action) { _action = std::move(action); }
    void Destroy() { Node().Destroy(); }

protected:
    void OnGui() override;

private:
    OnGUIAction _action;
};

}  // namespace console::Debugging
