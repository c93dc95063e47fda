#pragma once

#include "tools/console/popups/in_game_popup.h"

namespace console {

/// Shows popups made from the current template. Several may be open at once.
class InGamePopups {
public:
    static void ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                          const std::optional<InGamePopup::ButtonInfo>& closeButton = {},
                          const std::vector<InGamePopup::ButtonInfo>& buttons = {});

    /// The package's own, until another is set.
    static const engine::Template<InGamePopup>& CurrentTemplate();
    /// An empty template is logged and changes nothing. The fallback font serves all text from then on.
    static void SetPopupTemplate(engine::Template<InGamePopup> popup,
                                 bool forceAddChineseFallbackFontOfThePackage = false);
};

}  // namespace console
