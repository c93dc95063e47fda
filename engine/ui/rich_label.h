#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/markup.h"

namespace engine {

/// Text in several sizes and weights, with links.
class RichLabel : public Graphic {
public:
    /// The text, as runs that each have their own size, weight and link.
    std::vector<TextRun> Runs;
    /// What the runs' own settings are added to.
    TextStyle Style;

    /// Reads the runs from markup.
    void SetMarkup(std::string_view markup) { Runs = ParseMarkup(markup); }
    /// The text of all the runs, without their settings.
    std::string PlainText() const;
    /// Wrapped at this width if the style wraps; a width of 0 has room for anything.
    Vec2 Measure(float width) const;
    /// The link under a point of the screen; empty if there is none.
    std::string LinkAt(Vec2 screenPoint) const;

    void Draw(DrawList& list, const Rect& rect, Color tint) const override;

    /// As much of one run as stands on one line. Lengths are before any shrinking.
    struct Piece {
        /// Which run it comes from, what of that run it shows, and where it starts and ends across the line.
        std::size_t Run = 0;
        std::string Text;
        float Left = 0;
        float Right = 0;
    };

    /// One line of the text as it is broken.
    struct Line {
        /// From the left.
        std::vector<Piece> Pieces;
        /// The size of its largest run.
        float Em = 0;
    };

private:
    /// The lines, and what they were made from: breaking them is too slow to repeat every frame.
    struct Typeset {
        std::vector<TextRun> Runs;
        TextStyle Style;
        Vec2 Room{0};
        std::vector<Line> Lines;
        float Scale = 1;
        Vec2 Size{0};
    };

    const Typeset& TypesetFor(Vec2 box) const;
    /// Calls `visit(const Piece&, const TextStyle&, const Rect&)` for each piece, as set in this rectangle.
    template <class Visitor>
    void ForEachPiece(const Rect& rect, const Visitor& visit) const;

    mutable Typeset _typeset;
};

/// The style with thicker strokes.
TextStyle Emboldened(TextStyle style);

/// Makes a child with a rich label.
RichLabel& AddRichLabel(Node& parent, std::string name, const TextStyle& style,
                        const Placement& placement = kFillParent);

}  // namespace engine
