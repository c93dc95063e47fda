#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "tools/console/commands/command_data.h"

namespace console {

/// Answers what an editor shows at this moment.
using ValueProvider = std::function<std::string()>;

/// The two ways into a control that edits one value, whatever kind of control it is.
struct Editor {
    ValueProvider Read;
    std::function<void(const std::string&)> Show;
};

/// Adds the control that suits the type. One without any gets an empty place, so that a table's columns stay in step.
Editor CreateEditor(const ValueType& type, engine::Node& container);

/// Adds a parameter's name, and an editor that starts at its default.
ValueProvider HandleParameterField(const ParameterInfo& parameterInfo, engine::Node& containerObject);

}  // namespace console
