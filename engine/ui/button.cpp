#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerDown(const PointerEvent& /*pointer*/)
{
    _held = IsInteractable;
}

void Button::OnPointerUp(const PointerEvent& /*pointer*/)
{
    _held = false;
}

void Button::OnPointerClick(const PointerEvent& /*pointer*/)
{
    if (IsInteractable) {
        Clicked.Raise();
    }
}

Button& AddButton(Node& parent, std::string name, Sprite sprite, const Placement& placement)
{
    Image& face = AddImage(parent, std::move(name), std::move(sprite), placement);
    face.TakesTouches = true;
    return face.Node().Add<Button>();
}

}  // namespace engine
