#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A choice of one option. A click opens the list above everything on its own canvas; the next click closes it.
/// The list's nodes are named after this one.
class Dropdown : public Component, public IPressHandler {
public:
    /// Shows the chosen option, and lends its style to the list.
    Ref<Label> Caption;
    /// The colours of the options' text and background, and of the chosen one's background.
    Color ItemText = kBlack;
    Color ItemBackground = kWhite;
    Color SelectedBackground = Rgb(0x808080);

    /// Chooses the first of them.
    void SetOptions(std::vector<std::string> options);
    /// Throws std::out_of_range if there is no such option.
    void Select(const std::string& option);

    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnDisable() override { Close(); }

private:
    void AddItem(engine::Node& content, std::size_t index, float height);
    void Close();

    std::vector<std::string> _options;
    Ref<engine::Node> _list;
};

}  // namespace engine
