/*
 * Fills a freshly built popup with its texts and makes its row of buttons from the template. The
 * extra buttons come in the order given; the closing one is added after them and closes the popup
 * whatever its own ClosesPopup says.
 */
#include "tools/console/popups/in_game_popup.h"

namespace console {

using namespace engine;

namespace {

void Fill(RichLabel& label, const std::string& text, const InGamePopup::Styler& styling)
{
    if (styling) {
        styling(label);
    }
    label.SetMarkup(text);
}

}  // namespace

void InGamePopup::ShowPopup(const TitleInfo& title, const ContentInfo& content,
                            const std::optional<ButtonInfo>& closeButton, const std::vector<ButtonInfo>& buttons)
{
    Fill(*TitleText, title.Text, title.Styling);
    Fill(*ContentText, content.Text, content.Styling);
    for (const ButtonInfo& button : buttons) {
        AddButton(button, button.ClosesPopup);
    }
    AddButton(closeButton.value_or(ButtonInfo{"OK"}), true);
}

void InGamePopup::AddButton(const ButtonInfo& info, bool closes)
{
    Button& button = Instantiate(ExampleButton, *ButtonsField, "PopupButton");
    Fill(*button.Node().FindInChildren<RichLabel>(), info.Text, info.Styling);
    if (info.ClickAction) {
        button.Clicked.Add(this, info.ClickAction);
    }
    // Added last, so that the caller's own action is registered ahead of the destruction.
    if (closes) {
        button.Clicked.Add(this, [this] { Node().Destroy(); });
    }
}

}  // namespace console
