/*
 * Makes the texts, controls and containers of the commands panel with one set of sizes and
 * colours. Containers add a layout to their node and have it rebuilt on showing; controls add what
 * their parent's layout needs to place them. Callers get references to the finished elements,
 * which belong to the node tree, and fill or connect them afterwards.
 */
#include "tools/console/commands/elements.h"

#include "engine/platform/dialog_skin.h"
#include "tools/console/core/on_enable_callback.h"

namespace console {

using namespace engine;

namespace {

constexpr float kFontSize = 48;
constexpr float kRowHeight = 96;
// Less than the row height, which leaves 96 - 86 = 10 units free beside an editor in a row.
constexpr float kControlHeight = 86;
constexpr float kSpacing = 25;
constexpr float kTableRowGap = 5;
constexpr int kCornerRadius = 18;
constexpr Margins kContainerMargins{25, 25, 15, 15};
constexpr Margins kButtonMargins{30, 30, 15, 15};
constexpr Color kEditorColor{0, 0, 1, 1};

/// Editors share out whatever width the buttons of their row leave.
void StretchInRow(Node& editor)
{
    LayoutElement& element = editor.Add<LayoutElement>();
    element.IsFlexible = true;
    element.Height = kControlHeight;
}

}  // namespace

RichLabel& CreateText(Node& parent, std::string text, Align alignment)
{
    RichLabel& label = AddRichLabel(parent, "~text", {.Size = kFontSize, .Horizontal = alignment, .Wraps = true});
    // Set as a single run, not through SetMarkup, which callers use afterwards if their text has
    // markup.
    label.Runs = {{std::move(text)}};
    return label;
}

Label& CreateStretchText(Node& parent, std::string text, Color color)
{
    // Shrinks long text to the space given, where CreateText wraps it and asks for more height.
    return AddLabel(parent, "~innerText", std::move(text), {.Size = kFontSize, .Fill = color, .ShrinksToFit = true});
}

Button& CreateButton(Node& parent, std::string text, Color textColor, Color backgroundColor)
{
    Button& button = AddButton(parent, "~commandPanelButton", dialog_skin::Rounded(kCornerRadius), kFillParent);
    button.Node().Get<Image>().Tint = backgroundColor;
    // The button lays out its own caption, and the margin keeps the text off the rounded corners.
    button.Node().Add<RowLayout>().Margin = kButtonMargins;

    // The pale captions could hardly be read on their pale buttons without an edge.
    TextStyle& style = CreateStretchText(button.Node(), std::move(text), textColor).Style;
    style.Outline = 0.05f;
    // Derived from the caption's colour, so the edge suits whatever colour a caller passes.
    style.OutlineColor = textColor.Shaded(0.35f);
    return button;
}

InputField& CreateInputField(Node& parent, Validation validation)
{
    InputField& field = AddInputField(parent, "~commandPanelInputField", {.Size = kFontSize},
                                      dialog_skin::Rounded(kCornerRadius), kEditorColor);
    // Set after creation because the shared text style has no place for it.
    field.Accepts = validation;
    StretchInRow(field.Node());
    return field;
}

Dropdown& CreateDropdown(Node& parent, std::vector<std::string> options)
{
    // A touch area and not a plain image, since the face itself has to be tapped to open the list.
    Image& face = AddTouchArea(parent, "~commandPanelDropdown", kFillParent, kEditorColor);
    face.Sprite = dialog_skin::Rounded(kCornerRadius);
    StretchInRow(face.Node());

    Dropdown& dropdown = face.Node().Add<Dropdown>();
    // The caption is in place before the options are set. It is also where the editor reads the
    // current choice.
    dropdown.Caption = CreateStretchText(face.Node(), "", kWhite);
    dropdown.ItemText = kEditorColor;
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

Node& CreateHorizontalContainerLayoutGroup(Node& parent)
{
    Node& row = AddElement(parent, "~commandPanelHContainer");
    RowLayout& layout = row.Add<RowLayout>();
    layout.Spacing = Vec2(kSpacing);
    // A fixed height keeps rows alike whether they hold a button, an editor or nothing.
    row.Add<LayoutElement>().Height = kRowHeight;
    RebuildWhenShown(layout);
    return row;
}

Node& CreateVerticalContainerLayoutGroup(Node& parent, Color backgroundColor)
{
    // No height is set here, because the controls that decide it are added to the block later.
    Node& block = AddImage(parent, "~commandPanelVContainer", {}, kFillParent, backgroundColor).Node();
    ColumnLayout& layout = block.Add<ColumnLayout>();
    layout.Margin = kContainerMargins;
    layout.Spacing = Vec2(kSpacing);
    RebuildWhenShown(layout);
    return block;
}

Node& CreateTableContainerLayoutGroup(Node& parent)
{
    Node& table = AddElement(parent, "~commandPanelGContainer");
    // Children fill the two columns in turn, so each parameter must add a name and then an editor.
    // Three parameters make three rows: 3 * 96 + 2 * 5 = 298 units high.
    GridLayout& layout = table.Add<GridLayout>(2);
    layout.CellHeight = kRowHeight;
    layout.Spacing = {0, kTableRowGap};
    RebuildWhenShown(layout);
    return table;
}

void RebuildWhenShown(LayoutGroup& layout)
{
    // Layouts are often filled while the panel is hidden, so they are worked out again on showing.
    // The callback sits on the layout's own node, so the reference it captures shares that node's
    // life. Children added while the node is visible do not trigger it.
    layout.Node().Add<OnEnableCallback>().SetCallback([&layout] { layout.Rebuild(); });
}

}  // namespace console
