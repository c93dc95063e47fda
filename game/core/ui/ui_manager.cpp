/*
 * Indexes the panels, popups, overlays and transitions below its node by type, then opens and
 * closes them through those maps. Initialize must come first, since it fills the maps that the
 * other calls look into. One panel and at most one popup are tracked as active, while overlays are
 * kept in a list. Transitions are only opened here and close themselves.
 */
#include "game/core/ui/ui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/core/ui/transition_particle_ui.h"
#include "game/core/utilities/extensions.h"
#include "game/meta/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace game {

using engine::Action;
using engine::Ref;

namespace {

void Run(const Action& callback)
{
    if (callback) {
        callback();
    }
}

/// Keys every such element below the root by its type, and appends it to `found`.
template <class Type, class Element>
void Collect(const engine::Node& root, Type (Element::*typeOf)() const, std::map<Type, Ref<Element>>& byType,
             std::vector<Ref<BaseUI>>& found)
{
    // Closed elements sit on inactive nodes, so a search of active nodes alone would miss them.
    for (const Ref<Element>& element : root.FindAllInChildren<Element>(engine::Search::IncludeInactive)) {
        // A map's emplace leaves an existing entry alone and returns false, which is how a
        // duplicate type is noticed.
        if (!byType.emplace((*element.*typeOf)(), element).second) {
            throw std::logic_error("The screen element " + element->Node().Name() + " has the type of another");
        }
        found.emplace_back(element);
    }
}

}  // namespace

void UIManager::Initialize()
{
    std::vector<Ref<BaseUI>> elements;
    Collect(Node(), &PanelUI::PanelType, _panels, elements);
    Collect(Node(), &PopupUI::PopupType, _popups, elements);
    Collect(Node(), &OverlayUI::OverlayType, _overlays, elements);
    Collect(Node(), &TransitionParticleUI::TransitionType, _transitions, elements);
    // Runs only after all four maps are filled, so an element's initialisation can already look up
    // any other element.
    for (const Ref<BaseUI>& element : elements) {
        element->Initialize();
    }
    ChangePanel(StartPanel);
    FloatingOverlays->Initialize();
}

engine::Canvas& UIManager::Canvas() const
{
    return Node().Get<engine::Canvas>();
}

void UIManager::ChangePanel(PanelTypes type, const Action& callback)
{
    // Looked up before anything is closed: an unknown type throws here and leaves the current
    // panel open and active. Asking for the active panel closes and reopens it.
    PanelUI& panel = *_panels.at(type);
    if (_activePanelType) {
        _panels.at(*_activePanelType)->Close();
    }
    _activePanelType = type;
    panel.Open();
    Run(callback);
}

// The active type stays as it was, so a later ChangePanel will not close a panel that was opened
// only through here.
void UIManager::OpenPanel(PanelTypes type, const Action& callback)
{
    if (_panels.contains(type)) {
        _panels.at(type)->Open();
    }
    Run(callback);
}

void UIManager::ClosePanel(PanelTypes type, const Action& callback)
{
    if (_panels.contains(type)) {
        _panels.at(type)->Close();
    }
    Run(callback);
}

void UIManager::ChangeToPopup(PopupTypes type, const std::any& data, const Action& callback)
{
    // As with panels, the lookup comes first, so a failed one does not cost the player the open
    // popup.
    PopupUI& popup = *_popups.at(type);
    CloseCurrentPopup();
    _activePopupType = type;
    popup.Open(data);
    Run(callback);
}

void UIManager::CloseCurrentPopup(const Action& callback)
{
    // The active type is cleared before the popup closes. Code that runs during the closing
    // therefore sees no active popup, and a nested call does not close it again.
    if (const std::optional<PopupTypes> closing = std::exchange(_activePopupType, std::nullopt)) {
        _popups.at(*closing)->Close();
    }
    Run(callback);
}

void UIManager::OpenOverlay(OverlayTypes type, const Action& callback)
{
    if (!IsOverlayOpen(type)) {
        // The lookup precedes the push, so an unknown type throws without leaving an entry in the
        // list. The entry is there before Open, so the overlay counts as open to its own hooks.
        OverlayUI& overlay = *_overlays.at(type);
        _activeOverlayTypes.push_back(type);
        overlay.Open();
    }
    Run(callback);
}

void UIManager::CloseOverlay(OverlayTypes type, const Action& callback)
{
    // Erase returns the number removed, so an overlay that is not listed is not closed again.
    if (std::erase(_activeOverlayTypes, type) > 0) {
        _overlays.at(type)->Close();
    }
    Run(callback);
}

bool UIManager::IsOverlayOpen(OverlayTypes type) const
{
    return std::ranges::find(_activeOverlayTypes, type) != _activeOverlayTypes.end();
}

void UIManager::ShowTransition(TransitionParticleTypes type)
{
    const bool any = static_cast<int>(type) < 0;
    // A transition that is still open is not restarted, because Open ignores a second call.
    _transitions.at(any ? Extensions::PickRandom(DefaultTransitions) : type)->Open();
}

void UIManager::ShowFeedBackText(std::string text)
{
    FeedbackText->Text = std::move(text);
    FeedbackAnimator->SetTrigger("Show");
}

}  // namespace game
