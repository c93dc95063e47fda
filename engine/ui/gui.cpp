#include "engine/ui/gui.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_label.h"
#include "engine/ui/scroll_bar.h"

namespace engine {
namespace {

/// What an element remembers from one pass to the next.
struct Memory : Component {
    bool WasClicked = false;
    std::string TextShown;
};

Node& BuildBox(Node& parent, const std::string& name)
{
    Node& box = AddImage(parent, name, {}).Node();
    AddLabel(box, "Caption", "", {});
    AddImage(box, "Icon", {});
    return box;
}

Node& BuildButton(Node& parent, const std::string& name)
{
    Node& box = BuildBox(parent, name);
    box.Get<Image>().TakesTouches = true;
    Memory& memory = box.Add<Memory>();
    box.Add<Button>().Clicked.Add(&memory, [&memory] { memory.WasClicked = true; });
    return box;
}

void DressBackground(const Node& element, const GuiStyle& style)
{
    auto& background = element.Get<Image>();
    background.Sprite = style.Shape;
    background.Tint = style.Background;
}

void DressBox(const Node& box, const std::string& text, const GuiStyle& style)
{
    DressBackground(box, style);
    const bool hasIcon = static_cast<bool>(style.Icon.Picture);
    auto& caption = box.Child(0).SetActive(!hasIcon).Get<Label>();
    caption.Text = text;
    caption.Style = style.Text;
    Node& icon = box.Child(1).SetActive(hasIcon);
    icon.Get<Image>().Sprite = style.Icon;
    icon.Get<RectTransform>().SetSize(style.Icon.Size);
}

}  // namespace

template <class Build>
Node& Gui::Take(const std::string& name, const GuiRect& rect, const Build& build)
{
    engine::Node& parent = _parents.empty() ? Node() : *_parents.back();
    Shelf& shelf = _shelves[{&parent, name}];
    if (shelf.Used == shelf.Elements.size()) {
        shelf.Elements.emplace_back(build(parent, name));
    }
    engine::Node& element = shelf.Elements[shelf.Used++]->SetActive(true);
    element.Get<RectTransform>().SetPlacement({.At = anchor::kTopLeft,
                                               .Offset = {rect.X + rect.Width / 2, -rect.Y - rect.Height / 2},
                                               .Size = {rect.Width, rect.Height}});
    return element;
}

void Gui::Box(const GuiRect& rect, const std::string& text, const GuiStyle& style)
{
    DressBox(Take("Box", rect, BuildBox), text, style);
}

void Gui::Text(const GuiRect& rect, const std::vector<TextRun>& runs, const TextStyle& style)
{
    const auto build = [](engine::Node& parent, const std::string& name) -> engine::Node& {
        return AddRichLabel(parent, name, {}).Node();
    };
    auto& label = Take("Text", rect, build).Get<RichLabel>();
    label.Runs = runs;
    label.Style = style;
}

bool Gui::Button(const GuiRect& rect, const std::string& text, const GuiStyle& style)
{
    return std::exchange(TakeButton(rect, text, style).Get<Memory>().WasClicked, false);
}

bool Gui::RepeatButton(const GuiRect& rect, const std::string& text, const GuiStyle& style)
{
    return TakeButton(rect, text, style).Get<engine::Button>().IsHeld();
}

Node& Gui::TakeButton(const GuiRect& rect, const std::string& text, const GuiStyle& style)
{
    engine::Node& button = Take(text + " Button", rect, BuildButton);
    DressBox(button, text, style);
    return button;
}

std::string Gui::TextField(const GuiRect& rect, const std::string& text, const GuiStyle& style)
{
    const auto build = [](engine::Node& parent, const std::string& name) -> engine::Node& {
        return AddInputField(parent, name, {}, {}, kWhite).Node().Add<Memory>().Node();
    };
    const engine::Node& element = Take("TextField", rect, build);
    DressBackground(element, style);
    auto& field = element.Get<InputField>();
    field.Style = style.Text;

    // A text that the caller has changed wins over typing.
    std::string& shown = element.Get<Memory>().TextShown;
    if (text != shown) {
        field.SetText(text);
    }
    return shown = field.Text();
}

GuiRect Gui::BeginScrollView(const GuiRect& rect, float contentHeight, float barWidth)
{
    const auto build = [barWidth](engine::Node& parent, const std::string& name) -> engine::Node& {
        return AddScrollBar(AddScrollView(parent, name, {}), barWidth).View->Node();
    };
    const auto& view = Take("ScrollView", rect, build).Get<ScrollView>();
    view.Content->SetSize({0, contentHeight});
    _parents.emplace_back(view.Content->Node());
    return {0, std::min(view.Offset(), view.MaxOffset()), rect.Width - barWidth, rect.Height};
}

void Gui::EndScrollView()
{
    _parents.pop_back();
}

float Gui::HeightOf(const std::vector<TextRun>& runs, const TextStyle& style, float width) const
{
    RichLabel label;
    label.Runs = runs;
    label.Style = style;
    return label.Measure(width).y;
}

void Gui::OnUpdate()
{
    _parents.clear();
    for (auto& [place, shelf] : _shelves) {
        shelf.Used = 0;
    }
    OnGui();
    for (const auto& [place, shelf] : _shelves) {
        // A pass may have destroyed its own overlay.
        for (std::size_t i = shelf.Used; IsAlive() && i < shelf.Elements.size(); ++i) {
            shelf.Elements[i]->SetActive(false);
        }
    }
}

}  // namespace engine
