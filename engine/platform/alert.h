#pragma once

#include <functional>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"

namespace engine {

class Button;
class Node;
struct Alert;

/// What an alert's look hands back: the node that springs open, and the buttons of the two answers.
struct AlertFace {
    Ref<Node> Card;
    Ref<Button> Primary;
    Ref<Button> Secondary;
};

/// Draws an alert under a node that covers the screen and takes every touch. The buttons' nodes must bear
/// Alert::kPrimaryName and Alert::kSecondaryName.
using AlertLook = std::function<AlertFace(Node& screen, const Alert& alert)>;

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
    /// Gives the alerts that come up from now on the application's own look instead of the plain card; an empty look
    /// brings the plain card back.
    static void SetLook(AlertLook look);
};

}  // namespace engine
