#include "engine/ui/dropdown.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float kMostItemsShown = 8;
constexpr float kGapBetweenItems = 2;

/// Below the control, or above it if there is no room below.
Placement PlaceList(const Rect& control, float itemCount)
{
    const float height = control.Size().y * std::min(itemCount, kMostItemsShown);
    const float bottom = control.Min.y >= height ? control.Min.y - height : control.Max.y;
    return {.At = anchor::kBottomLeft,
            .Offset = {control.Min.x, bottom},
            .Size = {control.Size().x, height},
            .Pivot = {0, 0}};
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options)
{
    Close();
    _options = std::move(options);
    Caption->Text = _options.empty() ? "" : _options.front();
}

void Dropdown::Select(const std::string& option)
{
    if (std::ranges::find(_options, option) == _options.end()) {
        throw std::out_of_range("\"" + option + "\" is not one of the options");
    }
    Caption->Text = option;
}

void Dropdown::OnPointerClick(const PointerEvent& /*pointer*/)
{
    Close();
    const std::string& name = Node().Name();
    _list = AddCanvas(SceneRoot(), name + "List", Node().FindInParents<Canvas>()->Order + 1).Node();
    AddTouchArea(*_list, "Blocker").Node().Add<Button>().Clicked.Add(this, &Dropdown::Close);

    const Rect control = Node().Get<RectTransform>().ScreenRect();
    const auto count = static_cast<float>(_options.size());
    ScrollView& view = AddScrollView(*_list, name + "SRect", PlaceList(control, count));
    view.Node().Get<Image>().Tint = ItemText;
    view.Content->Node().SetName(name + "Content");
    view.Content->SetSize({0, control.Size().y * count});
    for (std::size_t index = 0; index < _options.size(); ++index) {
        AddItem(view.Content->Node(), index, control.Size().y);
    }
}

void Dropdown::AddItem(engine::Node& content, std::size_t index, float height)
{
    const std::string name = Node().Name() + "Item";
    engine::Node& item = AddElement(content, name,
                                    {.At = anchor::kTopEdge,
                                     .Offset = {0, -height * (static_cast<float>(index) + 0.5f)},
                                     .Size = Vec2(0, height) - kGapBetweenItems});
    AddTouchArea(item, name + "BG", kFillParent, ItemBackground);
    if (_options[index] == Caption->Text) {
        AddImage(item, name + "BGSelected", {}, kFillParent, SelectedBackground);
    }
    TextStyle style = Caption->Style;
    style.Size *= Node().WorldScale().y;
    style.Fill = ItemText;
    style.ShrinksToFit = true;
    AddLabel(item, "Text", _options[index], style);
    item.Add<Button>().Clicked.Add(this, [this, index] {
        Select(_options[index]);
        Close();
    });
}

void Dropdown::Close()
{
    if (_list) {
        _list->Destroy();
    }
}

}  // namespace engine
