#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/font/text_layout.h"

namespace engine {
namespace {

constexpr float kSideMargin = 20;
constexpr float kCaretWidth = 4;
constexpr double kBlinkPeriod = 1;
constexpr double kShareOfBlinkShown = 0.65;

bool ContinuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void InputField::SetText(std::string text)
{
    if (text != _text) {
        _text = std::move(text);
        _caret = _text.size();
    }
}

void InputField::Draw(DrawList& list, const Rect& rect, Color tint) const
{
    const float left = LeftEdge(rect);
    TextStyle line = Style;
    line.Horizontal = Align::Start;
    line.Wraps = line.ShrinksToFit = false;
    list.AddText(_text, line, {{left, rect.Min.y}, {left, rect.Max.y}}, Mat4(1), tint);

    if (Keyboard::HasFocus(*this) && std::fmod(Time::UnscaledNow() / kBlinkPeriod, 1) < kShareOfBlinkShown) {
        const Vec2 center{left + WidthUpTo(_caret), rect.Center().y};
        const auto corner = [&](float x, float y) {
            return FlatVertex{center + Vec2(x * kCaretWidth, y * Style.Size) / 2.0f, {}, Style.Fill * tint};
        };
        list.AddQuad({}, {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    }
}

void InputField::OnPointerDown(const PointerEvent& pointer)
{
    const float x = Node().ToLocal({pointer.Position, 0}).x - LeftEdge(Node().Get<RectTransform>().LocalRect());
    _caret = 0;
    while (_caret < _text.size() && (WidthUpTo(_caret) + WidthUpTo(After(_caret))) / 2 < x) {
        _caret = After(_caret);
    }
    Keyboard::Focus(*this);
}

void InputField::OnText(const std::string& text)
{
    for (const char byte : text) {
        if (MayInsert(byte)) {
            _text.insert(_caret++, 1, byte);
        }
    }
}

void InputField::OnKey(Key key)
{
    switch (key) {
        case Key::Backspace: {
            const std::size_t end = std::exchange(_caret, Before(_caret));
            _text.erase(_caret, end - _caret);
            break;
        }
        case Key::Delete: _text.erase(_caret, After(_caret) - _caret); break;
        case Key::Left: _caret = Before(_caret); break;
        case Key::Right: _caret = After(_caret); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _text.size(); break;
        case Key::Enter:
        case Key::Escape: Keyboard::DropFocus(); break;
    }
}

bool InputField::MayInsert(char byte) const
{
    if (Accepts == Validation::None) {
        return static_cast<unsigned char>(byte) >= ' ';
    }
    if (_caret == 0 && _text.starts_with('-')) {
        return false;
    }
    if (byte == '.' || byte == ',') {
        return Accepts == Validation::Decimal && _text.find_first_of(".,") == std::string::npos;
    }
    return byte == '-' ? _caret == 0 : byte >= '0' && byte <= '9';
}

std::size_t InputField::Before(std::size_t place) const
{
    while (place > 0 && ContinuesCharacter(_text[--place])) {
    }
    return place;
}

std::size_t InputField::After(std::size_t place) const
{
    while (place < _text.size() && ContinuesCharacter(_text[++place])) {
    }
    return place;
}

float InputField::WidthUpTo(std::size_t place) const
{
    return AdvanceOf(std::string_view(_text).substr(0, place)) * Style.Size;
}

/// A text that is too long for the field slides, so that the caret stays in view.
float InputField::LeftEdge(const Rect& rect) const
{
    const float room = rect.Size().x - 2 * kSideMargin;
    const float spare = room - WidthUpTo(_text.size());
    const float shift = spare >= 0 ? spare * ShareOf(Style.Horizontal) : std::min(0.0f, room - WidthUpTo(_caret));
    return rect.Min.x + kSideMargin + shift;
}

InputField& AddInputField(Node& parent, std::string name, const TextStyle& style, Sprite background, Color color,
                          const Placement& placement)
{
    Image& face = AddTouchArea(parent, std::move(name), placement, color);
    face.Sprite = std::move(background);
    face.Node().Add<ClipRect>();
    InputField& field = face.Node().Add<InputField>();
    field.Style = style;
    return field;
}

}  // namespace engine
