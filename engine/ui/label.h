#pragma once

#include <string>

#include "engine/ui/canvas.h"

namespace engine {

/// UTF-8 text in its node's rectangle, drawn literally.
class Label : public Graphic {
public:
    /// What it says, and how it looks.
    std::string Text;
    TextStyle Style;

    void Draw(DrawList& list, const Rect& rect, Color tint) const override;
};

/// Makes a child with a label.
Label& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style,
                const Placement& placement = kFillParent);

}  // namespace engine
