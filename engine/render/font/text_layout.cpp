/*
 * Breaks UTF-8 text into lines and places its glyphs in a box. Shape turns the text into letters
 * measured in ems, BreakLines cuts them into lines, and PlaceGlyphs scales them by the em and
 * walks a pen along each line. Lines are spans into the letters, and letters point at glyphs in
 * the application's FontStack, so neither the letters nor the stack's faces may change while a
 * layout is being made.
 */
#include "engine/render/font/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

#include "engine/core/app_state.h"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Thirty of these steps leave about 16% of the style's size.
constexpr float kShrinkStep = 0.94f;
constexpr int kMostShrinkSteps = 30;
/// Text must still fit a box that was sized by measuring it.
constexpr float kRoundingSlack = 1.0001f;

/// A character with its measures in ems.
struct Letter {
    char32_t Code = 0;
    const Glyph* Shape = nullptr;
    float Advance = 0;
    /// Where it ends in the text.
    const char* End = nullptr;
};

struct Line {
    std::span<const Letter> Letters;
    float Width = 0;
};

/// Takes one character off the front of UTF-8 text; a broken sequence gives the replacement character.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE2 has three, so 0x82 and 0xAC
    // follow it, and the remaining bits join to 0x20AC, the euro sign.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacementCharacter;
    }
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::vector<Letter> Shape(std::string_view text)
{
    auto& fonts = AppState<FontStack>();
    std::vector<Letter> letters;
    while (!text.empty()) {
        char32_t code = TakeCharacter(text);
        code = code == '\t' ? ' ' : code;
        // Other control characters are dropped, so a carriage return before a line break leaves no
        // trace.
        if (code < ' ' && code != '\n') {
            continue;
        }
        const Glyph& glyph = fonts.GlyphFor(code == '\n' ? ' ' : code);
        // Kerning goes into the earlier letter's advance, so later steps only have to add up
        // advances. A glyph index has a meaning only within its face, so pairs from two faces get
        // none.
        if (!letters.empty() && letters.back().Shape->Face == glyph.Face) {
            letters.back().Advance += glyph.Face->Kerning(letters.back().Shape->Index, glyph.Index);
        }
        letters.push_back({code, &glyph, glyph.Metrics.Advance, text.data()});
    }
    return letters;
}

/// Scripts written without spaces may break after any character.
bool AllowsBreakAfter(char32_t code)
{
    return code == ' ' || code == '-' || (code >= 0x2E80 && code <= 0x9FFF);
}

/// How many letters go on the next line, the space or line break that ends it included.
std::size_t CountFitting(std::span<const Letter> letters, float width)
{
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].Code == '\n') {
            return i + 1;
        }
        pen += letters[i].Advance;
        // Spaces may hang over the edge. The first letter is taken even when it is too wide, so
        // BreakLines gets on with every call. With half-em letters and a width of 2, "ab cd"
        // overflows at the d and breaks after the space, giving 3.
        if (pen > width && letters[i].Code != ' ' && i > 0) {
            return lastBreak > 0 ? lastBreak : i;
        }
        if (AllowsBreakAfter(letters[i].Code)) {
            lastBreak = i + 1;
        }
    }
    return letters.size();
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float width)
{
    std::vector<Line> lines;
    while (!letters.empty()) {
        Line line{letters.first(CountFitting(letters, width))};
        letters = letters.subspan(line.Letters.size());
        float pen = 0;
        for (const Letter& letter : line.Letters) {
            pen += letter.Advance;
            // Spaces at the end have no picture and leave the width as it was, so they do not push
            // a centred line aside.
            line.Width = letter.Shape->Picture ? pen : line.Width;
        }
        lines.push_back(line);
    }
    return lines;
}

Vec2 SizeInEms(const std::vector<Line>& lines, const TextStyle& style)
{
    const float width = lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::Width).Width;
    return {width, static_cast<float>(lines.size()) * style.LineSpacing};
}

void PlaceGlyphs(const std::vector<Line>& lines, const TextStyle& style, const Rect& box, TextLayout& layout)
{
    const float top = box.Max.y - (box.Size().y - layout.Size.y) * ShareOf(style.Vertical);
    // Centres the capitals within the line's height: at an em of 10 and a spacing of 1.2, the
    // baseline is 9.5 below the top, which leaves 2.5 above and below capitals 7 high.
    float baseline = top - (style.LineSpacing + kCapitalHeight) / 2 * layout.Em;
    for (const Line& line : lines) {
        float pen = box.Min.x + (box.Size().x - line.Width * layout.Em) * ShareOf(style.Horizontal);
        for (const Letter& letter : line.Letters) {
            if (letter.Shape->Picture) {
                layout.Glyphs.push_back({letter.Shape, {pen, baseline}});
            }
            pen += letter.Advance * layout.Em;
        }
        baseline -= style.LineSpacing * layout.Em;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box)
{
    if (style.Size <= 0) {
        return {};
    }
    const std::vector<Letter> letters = Shape(text);
    // An unlimited side adds nothing to the excess below, as dividing by infinity gives 0.
    const auto roomIn = [](float length) { return length > 0 ? length * kRoundingSlack : kUnlimited; };
    const Vec2 room(roomIn(box.Size().x), roomIn(box.Size().y));

    TextLayout layout{.Em = style.Size};
    std::vector<Line> lines;
    for (int step = 0;; ++step) {
        lines = BreakLines(letters, style.Wraps ? room.x / layout.Em : kUnlimited);
        layout.Size = SizeInEms(lines, style) * layout.Em;
        const float excess = std::max(layout.Size.x / room.x, layout.Size.y / room.y);
        // Text that does not wrap shrinks in proportion, so one correction is enough: when twice
        // too wide, it is a little more than halved. Wrapped text may run out of steps, and then
        // keeps its last size.
        if (!style.ShrinksToFit || excess <= 1 || step == kMostShrinkSteps) {
            break;
        }
        // Smaller text wraps differently, so the size that fits has to be searched for.
        layout.Em *= style.Wraps ? kShrinkStep : 1 / (excess * kRoundingSlack);
    }
    PlaceGlyphs(lines, style, box, layout);
    return layout;
}

std::vector<Word> SplitWords(std::string_view text, float lineWidth)
{
    std::vector<Word> words;
    const char* start = text.data();
    bool isWordOver = true;
    for (const Letter& letter : Shape(text)) {
        // A word always gets at least one letter, and is cut only before a visible one, so a space
        // that ends it may exceed the width. The first letter finds isWordOver set, which keeps
        // back() off the empty list.
        if (isWordOver || (letter.Shape->Picture && words.back().Advance + letter.Advance > lineWidth)) {
            start += words.empty() ? 0 : words.back().Text.size();
            words.emplace_back();
        }
        Word& word = words.back();
        word.Text = {start, letter.End};
        word.Advance += letter.Advance;
        word.Width = letter.Shape->Picture ? word.Advance : word.Width;
        isWordOver = letter.Code == '\n' || AllowsBreakAfter(letter.Code);
    }
    return words;
}

float AdvanceOf(std::string_view text)
{
    float advance = 0;
    for (const Letter& letter : Shape(text)) {
        advance += letter.Advance;
    }
    return advance;
}

float ShareOf(Align align)
{
    return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

}  // namespace engine
