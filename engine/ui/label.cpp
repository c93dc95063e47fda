/*
 * Draws a string in its node's rectangle, skipping an empty one, and makes child nodes that carry
 * such a label.
 */
#include "engine/ui/label.h"

namespace engine {

void Label::Draw(DrawList& list, const Rect& rect, Color tint) const
{
    if (!Text.empty()) {
        list.AddText(Text, Style, rect, Mat4(1), tint);
    }
}

Label& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style, const Placement& placement)
{
    Label& label = AddElement(parent, std::move(name), placement).Add<Label>();
    label.Text = std::move(text);
    label.Style = style;
    return label;
}

}  // namespace engine
