#pragma once

#include <string>

#include "engine/core/delegate.h"

namespace engine {

/// One of an alert's two answers.
struct AlertButton {
    /// Its label, and what choosing it does.
    std::string Text;
    Action OnChosen;
};

/// A modal two-button dialog, drawn over everything in the window.
struct Alert {
    /// What the dialog says, and its two answers.
    std::string Title;
    std::string Message;
    AlertButton Primary;
    AlertButton Secondary;

    /// The names of its node and of its buttons' nodes.
    static constexpr const char* kNodeName = "Alert";
    static constexpr const char* kPrimaryName = "AlertPrimary";
    static constexpr const char* kSecondaryName = "AlertSecondary";

    /// Shows the alert, after any that is already up. It closes before the chosen action runs.
    static void Show(Alert alert);
    /// Whether an alert is up.
    static bool IsShowing();
};

}  // namespace engine
