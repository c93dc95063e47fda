#pragma once

#include "engine/ui/rich_label.h"
#include "tools/console/commands/command_data.h"

namespace console {

/// One command's block in the commands panel: its label, and the controls that its kind of binding needs.
class CommandRow : public engine::Component {
public:
    /// Makes the block with only its label.
    static CommandRow& Add(engine::Node& content, const CommandData& command, engine::Color background);

    void AddControls();

private:
    void AddControls(const MethodBinding& method);
    void AddControls(const PropertyBinding& property);
    void AddControls(const FieldBinding& field);
    void AddGetter(const PropertyBinding& property);
    void AddSetter(const MethodBinding& setter);
    void NameKind(const char* kind);

    CommandData _command;
    engine::Ref<engine::RichLabel> _label;
};

}  // namespace console
