#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_label.h"

// What the commands panel is made of. Each element is placed by its parent's layout.
namespace console {

/// White text that asks for as much room as it needs.
engine::RichLabel& CreateText(engine::Node& parent, std::string text, engine::Align alignment = engine::Align::Center);
/// Text that fills its parent or its cell.
engine::Label& CreateStretchText(engine::Node& parent, std::string text, engine::Color color);

/// Its text is the Label below it.
engine::Button& CreateButton(engine::Node& parent, std::string text, engine::Color textColor,
                             engine::Color backgroundColor = engine::kWhite);
engine::InputField& CreateInputField(engine::Node& parent, engine::Validation validation);
engine::Dropdown& CreateDropdown(engine::Node& parent, std::vector<std::string> options);

/// One row of controls.
engine::Node& CreateHorizontalContainerLayoutGroup(engine::Node& parent);
/// The block that holds one command.
engine::Node& CreateVerticalContainerLayoutGroup(engine::Node& parent, engine::Color backgroundColor);
/// Two columns: names and editors.
engine::Node& CreateTableContainerLayoutGroup(engine::Node& parent);

/// Has the layout rebuilt each time its node is shown.
void RebuildWhenShown(engine::LayoutGroup& layout);

}  // namespace console
