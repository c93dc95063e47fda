#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_label.h"

namespace console {

/// A modal message with a title and a row of buttons. Its template sets the parts; all texts are markup.
class InGamePopup : public engine::Component {
public:
    using Styler = std::function<void(engine::RichLabel&)>;

    struct TextInfo {
        std::string Text;
        Styler Styling;
    };
    using TitleInfo = TextInfo;
    using ContentInfo = TextInfo;

    struct ButtonInfo {
        std::string Text;
        engine::Action ClickAction;
        Styler Styling;
        bool ClosesPopup = false;
    };

    engine::Ref<engine::RichLabel> TitleText;
    engine::Ref<engine::RichLabel> ContentText;
    engine::Ref<engine::Node> ButtonsField;
    /// Builds one button, with a rich label somewhere below it.
    engine::Template<engine::Button> ExampleButton;

    /// The closing button comes last; without one it is a plain "OK".
    void ShowPopup(const TitleInfo& title, const ContentInfo& content, const std::optional<ButtonInfo>& closeButton,
                   const std::vector<ButtonInfo>& buttons);

protected:
    /// For a derived popup, beside the component's own OnStart.
    virtual void OnAwake() {}

private:
    void OnCreate() final { OnAwake(); }
    void AddButton(const ButtonInfo& info, bool closes);
};

}  // namespace console
