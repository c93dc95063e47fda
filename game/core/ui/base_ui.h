#pragma once

#include <any>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/core/ui/ui_types.h"

namespace game {

/// A screen element that is opened and closed by switching its node on and off. Build it on an inactive node.
class BaseUI : public engine::Component {
public:
    engine::Event<> Opened;
    engine::Event<> Closed;

    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }

    // Each does nothing when it has been done already.
    void Initialize();
    void Open(const std::any& data = {});
    void Close();

protected:
    virtual void OnInitialize() {}
    virtual void OnBeforeOpen(const std::any& /*data*/) {}
    virtual void OnAfterOpen(const std::any& /*data*/) {}
    virtual void OnBeforeClose() {}
    virtual void OnAfterClose() {}

private:
    bool _isOpen = false;
    bool _isInitialized = false;
};

/// An element that stays on screen through the levels.
class PanelUI : public BaseUI {
public:
    explicit PanelUI(PanelTypes type) : _type(type) {}
    PanelTypes PanelType() const { return _type; }

private:
    PanelTypes _type;
};

/// An element that covers the screen, and keeps touches from whatever lies below it.
class PopupUI : public BaseUI {
public:
    explicit PopupUI(PopupTypes type) : _type(type) {}
    PopupTypes PopupType() const { return _type; }

private:
    PopupTypes _type;
};

/// An element that floats over the level, whatever else is open.
class OverlayUI : public BaseUI {
public:
    /// Asks the overlays to lay themselves out again.
    static inline engine::Event<> Updated;
    static void UpdateOverlays() { Updated.Raise(); }

    explicit OverlayUI(OverlayTypes type) : _type(type) {}
    OverlayTypes OverlayType() const { return _type; }

private:
    OverlayTypes _type;
};

}  // namespace game
