/*
 * Builds a command's block in two stages: Add makes the block and its label, and AddControls later
 * picks the controls by the type held in the binding. Button and event handlers read the editors
 * when they run and pass the texts to the binding, which does the parsing and the call. They hold
 * references into the row's own copy of the command, so that copy must stay unchanged once the
 * controls exist.
 */
#include "tools/console/commands/command_row.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "tools/console/commands/commands_panel.h"
#include "tools/console/commands/editors.h"
#include "tools/console/commands/elements.h"

namespace console {

using namespace engine;

namespace {

constexpr Color kFetchButtonColor{1, 0.4f, 0.4f, 1};
constexpr Color kSetButtonColor{0, 0, 1, 1};
constexpr Color kCallButtonColor{1, 0.5f, 1, 1};

}  // namespace

CommandRow& CommandRow::Add(engine::Node& content, const CommandData& command, Color background)
{
    CommandRow& row = CreateVerticalContainerLayoutGroup(content, background).Add<CommandRow>();
    // Copied because the handlers refer to it long after the caller's command may have gone.
    row._command = command;
    row._label = CreateText(row.Node(), "", Align::Start);
    row._label->SetMarkup(command.Label);
    return row;
}

void CommandRow::AddControls()
{
    std::visit([this](const auto& binding) { AddControls(binding); }, _command.Binding);
}

void CommandRow::AddControls(const MethodBinding& method)
{
    NameKind("METHOD");
    // Without parameters the empty table is hidden, so that it takes no room in the block.
    engine::Node& table = CreateTableContainerLayoutGroup(Node()).SetActive(!method.Parameters.empty());
    std::vector<ValueProvider> providers;
    // Providers are gathered in parameter order, since Invoke matches arguments to parameters by
    // position.
    for (const ParameterInfo& parameter : method.Parameters) {
        providers.push_back(HandleParameterField(parameter, table));
    }
    Button& call = CreateButton(CreateHorizontalContainerLayoutGroup(Node()), "Call", kCallButtonColor);
    // The providers are captured by value because the local vector ends with this method. Texts
    // are read at the click, and one that does not parse makes Invoke throw before the function is
    // called.
    call.Clicked.Add(this, [&method, providers] {
        std::vector<std::string> arguments;
        std::ranges::transform(providers, std::back_inserter(arguments), &ValueProvider::operator());
        method.Invoke(arguments);
    });
}

void CommandRow::AddControls(const PropertyBinding& property)
{
    if (property.Get) {
        AddGetter(property);
    }
    // A property that refreshes itself is for display, so it gets no setter even if it has one.
    if (property.Set && _command.UpdateMode == UpdateModes::Never) {
        AddSetter(*property.Set);
    }
}

void CommandRow::AddControls(const FieldBinding& field)
{
    NameKind("FIELD");
    engine::Node& row = CreateHorizontalContainerLayoutGroup(Node());
    if (field.Type.Kind == ValueType::Kinds::Unsupported) {
        return;
    }
    // Made before the editor to stand left of it; its handler is added further down, once there is
    // an editor to fill.
    Button& fetchButton = CreateButton(row, "Fetch", kFetchButtonColor);
    const Editor editor = CreateEditor(field.Type, row);
    CreateButton(row, "Set", kSetButtonColor).Clicked.Add(this, [&field, editor] { field.Set(editor.Read()); });

    const auto fetch = [&field, editor] { editor.Show(field.Get().value_or("")); };
    fetchButton.Clicked.Add(this, fetch);
    // Starts the editor at the variable's present value instead of an empty one.
    fetch();
}

void CommandRow::AddGetter(const PropertyBinding& property)
{
    engine::Node& row = CreateHorizontalContainerLayoutGroup(Node());
    const Ref<Label> result = CreateStretchText(row, "", kWhite);
    result->Node().Add<LayoutElement>().IsFlexible = true;
    const auto refresh = [&property, result] { result->Text = property.Get().value_or("null"); };

    switch (_command.UpdateMode) {
        case UpdateModes::OnEnable: InGameConsoleCommandsPanel::Enabled.Add(this, refresh); break;
        case UpdateModes::OnUpdate: InGameConsoleCommandsPanel::Updated.Add(this, refresh); break;
        case UpdateModes::Never:
            NameKind("PROPERTY");
            result->Text = "get result: *Not Called Yet*";
            CreateButton(row, "Call Getter", kCallButtonColor).Clicked.Add(this, [refresh, result] {
                // Refreshing replaces the whole text, so the prefix is put back after each call
                // and does not pile up: 5 shows as "get result: 5".
                refresh();
                result->Text.insert(0, "get result: ");
            });
            break;
    }
}

void CommandRow::AddSetter(const MethodBinding& setter)
{
    engine::Node& row = CreateHorizontalContainerLayoutGroup(Node());
    Button& call = CreateButton(row, "Call Setter", kCallButtonColor);
    // BindProperty gives a setter exactly one parameter, named "value"; at() would throw if there
    // were none.
    const ValueProvider value = HandleParameterField(setter.Parameters.at(0), row);
    call.Clicked.Add(this, [&setter, value] { setter.Invoke({value()}); });
}

void CommandRow::NameKind(const char* kind)
{
    // Starts again from the command's own label, so a second call would replace the kind, not add
    // another.
    _label->SetMarkup(fmt::format("{} <i><b>[{}]</b></i>", _command.Label, kind));
}

}  // namespace console
