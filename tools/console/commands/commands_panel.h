#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"
#include "tools/console/commands/registry.h"

namespace console {

/// The console's second page: every registered command under its group's heading.
class InGameConsoleCommandsPanel : public engine::Component {
public:
    /// Raised each time the panel is shown, and every frame while it is.
    static inline engine::Event<> Enabled;
    static inline engine::Event<> Updated;

    /// Builds the panel, hidden; its rows follow over the next frames. Later calls answer the same panel.
    static InGameConsoleCommandsPanel& InitializePanel(engine::Node& parent);

protected:
    void OnEnable() override { Enabled.Raise(); }

private:
    void OnUpdate() override { Updated.Raise(); }

    void AddScrollView();
    engine::Routine InitializeCommandItemsField();

    static inline engine::Ref<InGameConsoleCommandsPanel> _instance;

    std::vector<CommandGroup> _commandsDictionary;
    engine::Ref<engine::Node> _commandsContent;
};

}  // namespace console
