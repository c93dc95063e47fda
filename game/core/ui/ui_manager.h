#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/ui/base_ui.h"

namespace engine {
class Animator;
class Canvas;
class Label;
}  // namespace engine

namespace game {

class Floating3DItemOverlayUIsHandler;
class TransitionParticleUI;

/// Finds the screen elements below the canvas that it sits on, and switches them by their types.
///
/// A callback runs at the end of its call, whether or not anything was switched. Asking for a type that has no element
/// throws std::out_of_range, except from OpenPanel and ClosePanel.
class UIManager : public engine::Component {
public:
    engine::Ref<engine::Label> FeedbackText;
    engine::Ref<engine::Animator> FeedbackAnimator;
    engine::Ref<Floating3DItemOverlayUIsHandler> FloatingOverlays;
    PanelTypes StartPanel = PanelTypes::GamePanel;
    std::vector<TransitionParticleTypes> DefaultTransitions;

    /// Throws std::logic_error when two elements have the same type.
    void Initialize();
    engine::Canvas& Canvas() const;

    void ChangePanel(PanelTypes type, const engine::Action& callback = {});
    /// These two show and hide a panel without changing which is the active one.
    void OpenPanel(PanelTypes type, const engine::Action& callback = {});
    void ClosePanel(PanelTypes type, const engine::Action& callback = {});
    std::optional<PanelTypes> ActivePanelType() const { return _activePanelType; }

    /// Closes the active popup first, even if it is this one.
    void ChangeToPopup(PopupTypes type, const std::any& data = {}, const engine::Action& callback = {});
    void CloseCurrentPopup(const engine::Action& callback = {});
    std::optional<PopupTypes> ActivePopupType() const { return _activePopupType; }

    void OpenOverlay(OverlayTypes type, const engine::Action& callback = {});
    void CloseOverlay(OverlayTypes type, const engine::Action& callback = {});
    bool IsOverlayOpen(OverlayTypes type) const;
    /// In the order they were opened.
    std::vector<OverlayTypes> ActiveOverlayTypes() const { return _activeOverlayTypes; }

    /// The element of this type; empty when it is of another class.
    template <class T>
    engine::Ref<T> GetPanelUI(PanelTypes type) const
    {
        return dynamic_cast<T*>(_panels.at(type).Get());
    }

    template <class T>
    engine::Ref<T> GetOverlayUI(OverlayTypes type) const
    {
        return dynamic_cast<T*>(_overlays.at(type).Get());
    }

    void ShowTransition(TransitionParticleTypes type = TransitionParticleTypes::Any);
    /// Flashes a short notice above everything else.
    void ShowFeedBackText(std::string text);

private:
    std::map<PanelTypes, engine::Ref<PanelUI>> _panels;
    std::map<PopupTypes, engine::Ref<PopupUI>> _popups;
    std::map<OverlayTypes, engine::Ref<OverlayUI>> _overlays;
    std::map<TransitionParticleTypes, engine::Ref<TransitionParticleUI>> _transitions;
    std::optional<PanelTypes> _activePanelType;
    std::optional<PopupTypes> _activePopupType;
    std::vector<OverlayTypes> _activeOverlayTypes;
};

}  // namespace game
