/*
 * Breaks runs of mixed sizes into lines, shrinks them if asked until they fit, and places each
 * piece for drawing and for finding links. Draw and LinkAt both go through ForEachPiece, so a link
 * is found where its text is drawn; that and Measure get their lines from TypesetFor. One cached
 * typeset serves them all and is rebuilt when the runs, the style or the room differ. Lines and
 * pieces are kept unscaled, so ForEachPiece multiplies them by the typeset's Scale.
 */
#include "engine/ui/rich_label.h"

#include <algorithm>
#include <limits>

#include "engine/render/font/text_layout.h"

namespace engine {
namespace {

/// In ems. Any more would close the small openings of a heavy typeface.
constexpr float kBoldGrowth = 0.01f;
constexpr float kItalicSlant = 0.2f;
constexpr float kShrinkStep = 0.94f;
// Shrinking stops at the first scale below this: 31 steps of 0.94 give about 0.147.
constexpr float kSmallestScale = 0.15f;
/// Text must still fit a box that was sized by measuring it.
constexpr float kRoundingSlack = 0.01f;

using Line = RichLabel::Line;

std::vector<Line> BreakLines(const std::vector<TextRun>& runs, float defaultSize, float width)
{
    std::vector<Line> lines;
    float pen = 0;
    bool isLineOver = true;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const float em = runs[index].Size.value_or(defaultSize);
        // The width is divided by the size below, so a run without a size is left out of the
        // lines.
        if (em <= 0) {
            continue;
        }
        for (const Word& word : SplitWords(runs[index].Text, width / em)) {
            // The first word opens a line, so lines.back() exists. A word without width stays on
            // its line even when the pen is past the edge.
            if (isLineOver || (word.Width > 0 && pen + word.Width * em > width)) {
                lines.emplace_back();
                pen = 0;
            }
            Line& line = lines.back();
            if (line.Pieces.empty() || line.Pieces.back().Run != index) {
                line.Pieces.push_back({.Run = index, .Left = pen});
            }
            line.Pieces.back().Text += word.Text;
            line.Pieces.back().Right = pen + word.Width * em;
            line.Em = std::max(line.Em, em);
            pen += word.Advance * em;
            isLineOver = word.Text.ends_with('\n');
        }
    }
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines, float lineSpacing)
{
    Vec2 size(0);
    for (const Line& line : lines) {
        // Each line got a piece as it was opened, so back() exists. Lines of 40 and 20 at a
        // spacing of 1.5 are 90 high.
        size = {std::max(size.x, line.Pieces.back().Right), size.y + line.Em * lineSpacing};
    }
    return size;
}

TextStyle StyleOf(const TextRun& run, TextStyle style, float scale)
{
    style.Size = run.Size.value_or(style.Size) * scale;
    style.Fill = run.Fill.value_or(style.Fill);
    style.Horizontal = Align::Start;
    style.Vertical = Align::Center;
    style.Wraps = style.ShrinksToFit = false;
    // Comes last, since the outline may take its colour from the fill chosen above.
    return run.IsBold ? Emboldened(style) : style;
}

/// Leans to the right about this height.
Mat4 Slanted(float y)
{
    Mat4 shear(1);
    shear[1].x = kItalicSlant;
    // A point 10 above y moves 2 to the right, and one 10 below it moves 2 to the left.
    shear[3].x = -kItalicSlant * y;
    return shear;
}

}  // namespace

const RichLabel::Typeset& RichLabel::TypesetFor(Vec2 box) const
{
    const auto roomIn = [](float length, bool matters) {
        return matters && length > 0 ? length + kRoundingSlack : std::numeric_limits<float>::infinity();
    };
    // A length that does not matter becomes infinite, so a change in it leaves the cached lines
    // valid.
    const Vec2 room(roomIn(box.x, Style.Wraps || Style.ShrinksToFit), roomIn(box.y, Style.ShrinksToFit));
    if (_typeset.Room == room && _typeset.Style == Style && _typeset.Runs == Runs) {
        return _typeset;
    }
    Typeset& set = _typeset = {.Runs = Runs, .Style = Style, .Room = room};
    for (;; set.Scale *= kShrinkStep) {
        // Lines are broken at full size, so the room grows as the scale falls: 300 pixels at a
        // scale of 0.5 hold 600 unscaled ones.
        set.Lines = BreakLines(Runs, Style.Size, roomIn(room.x / set.Scale, Style.Wraps));
        set.Size = SizeOf(set.Lines, Style.LineSpacing) * set.Scale;
        const bool fits = set.Size.x <= room.x + kRoundingSlack && set.Size.y <= room.y;
        if (fits || !Style.ShrinksToFit || set.Scale < kSmallestScale) {
            return set;
        }
    }
}

template <class Visitor>
void RichLabel::ForEachPiece(const Rect& rect, const Visitor& visit) const
{
    const Typeset& set = TypesetFor(rect.Size());
    float top = rect.Max.y - (rect.Size().y - set.Size.y) * ShareOf(Style.Vertical);
    for (const Line& line : set.Lines) {
        const float spare = rect.Size().x - line.Pieces.back().Right * set.Scale;
        const float left = rect.Min.x + spare * ShareOf(Style.Horizontal);
        // Centres the capitals of the line's largest run within the line; smaller runs share this
        // baseline.
        const float baseline = top - (Style.LineSpacing + kCapitalHeight) / 2 * line.Em * set.Scale;
        for (const Piece& piece : line.Pieces) {
            const TextStyle style = StyleOf(Runs[piece.Run], Style, set.Scale);
            // The style centres text vertically in its box, so each box is centred half its own
            // capital height above the baseline.
            const float middle = baseline + kCapitalHeight / 2 * style.Size;
            const float reach = Style.LineSpacing / 2 * style.Size;
            visit(piece, style,
                  Rect{{left + piece.Left * set.Scale, middle - reach},
                       {left + piece.Right * set.Scale, middle + reach}});
        }
        top -= Style.LineSpacing * line.Em * set.Scale;
    }
}

std::string RichLabel::PlainText() const
{
    std::string text;
    for (const TextRun& run : Runs) {
        text += run.Text;
    }
    return text;
}

Vec2 RichLabel::Measure(float width) const
{
    return TypesetFor({width, 0}).Size;
}

std::string RichLabel::LinkAt(Vec2 screenPoint) const
{
    const Vec2 point = Node().ToLocal({screenPoint, 0});
    std::string link;
    ForEachPiece(Node().Get<RectTransform>().LocalRect(), [&](const Piece& piece, const TextStyle&, const Rect& box) {
        if (box.Contains(point)) {
            link = Runs[piece.Run].Link;
        }
    });
    return link;
}

void RichLabel::Draw(DrawList& list, const Rect& rect, Color tint) const
{
    ForEachPiece(rect, [&](const Piece& piece, const TextStyle& style, const Rect& box) {
        list.AddText(piece.Text, style, box, Runs[piece.Run].IsItalic ? Slanted(box.Center().y) : Mat4(1), tint);
    });
}

TextStyle Emboldened(TextStyle style)
{
    // An outline that is already there keeps its colour and only grows.
    if (style.Outline == 0) {
        style.OutlineColor = style.Fill.WithAlpha(1);
    }
    style.Outline += kBoldGrowth;
    return style;
}

RichLabel& AddRichLabel(Node& parent, std::string name, const TextStyle& style, const Placement& placement)
{
    RichLabel& label = AddElement(parent, std::move(name), placement).Add<RichLabel>();
    label.Style = style;
    return label;
}

}  // namespace engine
