/*
 * Makes popups from one app-wide template, kept in AppState, which falls back to the package's own
 * on first use. Showing one builds it inactive under the scene root, fills it and only then
 * activates it; nothing here keeps hold of it afterwards.
 */
#include "tools/console/popups/in_game_popups.h"

#include "engine/core/log.h"
#include "engine/render/font/font_stack.h"
#include "tools/console/popups/popup_template.h"

namespace console {

using namespace engine;

namespace {

constexpr const char* kChineseFont = "WenQuanYi Micro Hei";

struct PopupsState {
    Template<InGamePopup> CurrentTemplate;
};

}  // namespace

void InGamePopups::ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                             const std::optional<InGamePopup::ButtonInfo>& closeButton,
                             const std::vector<InGamePopup::ButtonInfo>& buttons)
{
    InGamePopup& popup = InstantiateInactive(CurrentTemplate(), SceneRoot(), "InGamePopup");
    popup.ShowPopup(title, content, closeButton, buttons);
    popup.Node().SetActive(true);
}

const Template<InGamePopup>& InGamePopups::CurrentTemplate()
{
    // The default is set on the first request and not at start-up, so its fallback font is added
    // only if no template has been set by then.
    if (!AppState<PopupsState>().CurrentTemplate) {
        SetPopupTemplate(BuildInGamePopupTemplate, true);
    }
    return AppState<PopupsState>().CurrentTemplate;
}

void InGamePopups::SetPopupTemplate(Template<InGamePopup> popup, bool forceAddChineseFallbackFontOfThePackage)
{
    if (!popup) {
        Log::Error("Popup Template is NULL!");
        return;
    }
    AppState<PopupsState>().CurrentTemplate = std::move(popup);
    if (forceAddChineseFallbackFontOfThePackage) {
        AppState<FontStack>().AddFallback(kChineseFont);
    }
}

}  // namespace console
