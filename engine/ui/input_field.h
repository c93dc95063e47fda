#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/pointer.h"

namespace engine {

/// What may be typed. Numbers are digits after an optional minus; a decimal may also have one '.' or ','.
enum class Validation { None, Integer, Decimal };

/// One line of editable text. A press gives it the keyboard and puts the caret there.
class InputField : public Graphic, public IPressHandler, public IKeyHandler {
public:
    /// How the text looks, and what may be typed.
    TextStyle Style;
    Validation Accepts = Validation::None;

    /// What it holds.
    const std::string& Text() const { return _text; }
    /// Only typing is validated, not this.
    void SetText(std::string text);

    void Draw(DrawList& list, const Rect& rect, Color tint) const override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnText(const std::string& text) override;
    void OnKey(Key key) override;

private:
    bool MayInsert(char byte) const;
    /// The neighbouring places between characters, as byte offsets.
    std::size_t Before(std::size_t place) const;
    std::size_t After(std::size_t place) const;
    float WidthUpTo(std::size_t place) const;
    float LeftEdge(const Rect& rect) const;

    std::string _text;
    std::size_t _caret = 0;
};

/// Makes a child that is an empty input field on a background.
InputField& AddInputField(Node& parent, std::string name, const TextStyle& style, Sprite background, Color color,
                          const Placement& placement = kFillParent);

}  // namespace engine
