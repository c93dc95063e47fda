/*
 * Chooses a control for a type and hides it behind a pair of functions that read and show text.
 * The control's visible text is the value itself; no typed copy is kept, and parsing waits until a
 * binding is used. The functions hold references to the control, so they can be copied and kept by
 * click handlers.
 */
#include "tools/console/commands/editors.h"

#include "tools/console/commands/elements.h"
#include "tools/console/commands/text_form.h"

namespace console {

using namespace engine;

namespace {

constexpr Color kBoolToggleTextColor{0, 1, 1, 1};
constexpr Color kBoolToggleBGColor{0.5f, 0.5f, 0.5f, 1};

// The caption doubles as the value. It starts at false, and a click turns anything but the true
// text into it.
Editor CreateToggle(Node& container)
{
    Button& button = CreateButton(container, kFalseText, kBoolToggleTextColor, kBoolToggleBGColor);
    button.Node().Add<LayoutElement>().IsFlexible = true;
    const Ref<Label> label = button.Node().FindInChildren<Label>();
    button.Clicked.Add(&button, [label] { label->Text = label->Text == kTrueText ? kFalseText : kTrueText; });
    return {[label] { return label->Text; }, [label](const std::string& text) { label->Text = text; }};
}

Editor CreateTextEditor(Node& container, Validation validation)
{
    // Validation concerns typing, not the final value: an untouched number field reads as empty
    // text, which then fails to parse.
    const Ref<InputField> field = CreateInputField(container, validation);
    return {[field] { return field->Text(); }, [field](const std::string& text) { field->SetText(text); }};
}

Editor CreateChoice(Node& container, const std::vector<std::string>& names)
{
    // Reads the caption, so the value is the chosen name, which the enumeration's Parse looks up
    // again.
    const Ref<Dropdown> choice = CreateDropdown(container, names);
    return {[choice] { return choice->Caption->Text; }, [choice](const std::string& text) { choice->Select(text); }};
}

}  // namespace

Editor CreateEditor(const ValueType& type, Node& container)
{
    using enum ValueType::Kinds;
    switch (type.Kind) {
        case Boolean: return CreateToggle(container);
        case Integer: return CreateTextEditor(container, Validation::Integer);
        case Real: return CreateTextEditor(container, Validation::Decimal);
        case Text: return CreateTextEditor(container, Validation::None);
        case Enumeration: return CreateChoice(container, type.Names);
        case Unsupported: break;
    }
    AddElement(container, "~noEditor");
    // Reads as empty text. That does no harm to a call, as the form of such a type ignores the
    // text and gives an empty value.
    return {[] { return std::string(); }, [](const std::string&) {}};
}

ValueProvider HandleParameterField(const ParameterInfo& parameterInfo, Node& containerObject)
{
    // The name goes in before the editor because the parent's layout places children in the order
    // they are added.
    if (!parameterInfo.Name.empty()) {
        CreateStretchText(containerObject, parameterInfo.Name + ":", kWhite);
    }
    const Editor editor = CreateEditor(parameterInfo.Type, containerObject);
    // Without a default the control keeps its first state, such as false for a toggle or empty
    // text for an input field.
    if (parameterInfo.Default) {
        editor.Show(*parameterInfo.Default);
    }
    return editor.Read;
}

}  // namespace console
