#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/markup.h"

namespace engine {

/// A rectangle in screen pixels, measured rightwards and downwards from the top left of the screen or scrolled content.
struct GuiRect {
    /// The top left corner, and the size.
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

/// How a box, a button or a text field looks.
struct GuiStyle {
    /// The text's look, and the colour of the background.
    TextStyle Text{.Size = 24};
    Color Background = kBlack.WithAlpha(0.75f);
    /// The shape of the background.
    Sprite Shape;
    /// If it has a picture, it is shown in place of the text.
    Sprite Icon;
};

/// An immediate-mode overlay, for tools: each frame OnGui describes all that is shown, and hears what was done to it.
///
/// It goes on the node of a canvas. Behind the calls are ordinary elements, each kept for the call with the same name
/// in the next pass and stacked in the order they were first asked for.
class Gui : public Component {
public:
    /// Touches pass through a box and a text.
    void Box(const GuiRect& rect, const std::string& text, const GuiStyle& style);
    /// Runs of text, which may hold links; touches pass through it.
    void Text(const GuiRect& rect, const std::vector<TextRun>& runs, const TextStyle& style);
    /// True in the pass after a click.
    bool Button(const GuiRect& rect, const std::string& text, const GuiStyle& style);
    /// True in every pass while it is held.
    bool RepeatButton(const GuiRect& rect, const std::string& text, const GuiStyle& style);
    /// Answers the text with whatever has been typed since the last pass.
    std::string TextField(const GuiRect& rect, const std::string& text, const GuiStyle& style);

    /// The calls up to EndScrollView go into scrolled content of this height. Answers the part of it that is in view.
    GuiRect BeginScrollView(const GuiRect& rect, float contentHeight, float barWidth);
    void EndScrollView();

    /// How tall the runs would be at this width.
    float HeightOf(const std::vector<TextRun>& runs, const TextStyle& style, float width) const;

protected:
    virtual void OnGui() = 0;

private:
    /// The elements that have one parent and one name, and how many of them this pass has used.
    struct Shelf {
        std::vector<Ref<engine::Node>> Elements;
        std::size_t Used = 0;
    };

    void OnUpdate() final;
    /// The next element of this name, made by `build(parent, name)` if the shelf has no more.
    template <class Build>
    engine::Node& Take(const std::string& name, const GuiRect& rect, const Build& build);
    engine::Node& TakeButton(const GuiRect& rect, const std::string& text, const GuiStyle& style);

    std::map<std::pair<const engine::Node*, std::string>, Shelf> _shelves;
    std::vector<Ref<engine::Node>> _parents;
};

}  // namespace engine
