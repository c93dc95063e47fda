#pragma once

#include <string>

#include "engine/ui/canvas.h"

namespace engine {

/// How an image shows only a part of itself. Radial runs clockwise from the top.
enum class FillMode { Whole, LeftToRight, BottomToTop, Radial };

/// A picture or, without one, a plain rectangle. A sprite with borders is sliced.
class Image : public Graphic {
public:
    /// The picture, and how much of it shows: FillAmount runs from 0 to 1 in the direction that Fill names.
    engine::Sprite Sprite;
    FillMode Fill = FillMode::Whole;
    float FillAmount = 1;

    void Draw(DrawList& list, const Rect& rect, Color tint) const override;
};

/// Makes a child with an image. Without a size or a stretch it gets the sprite's natural size.
Image& AddImage(Node& parent, std::string name, Sprite sprite, Placement placement = {}, Color tint = kWhite);
/// Makes a child that catches touches; invisible unless given a colour.
Image& AddTouchArea(Node& parent, std::string name, const Placement& placement = kFillParent,
                    Color color = kTransparent);

}  // namespace engine
