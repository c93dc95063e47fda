#pragma once

#include "engine/ui/scroll_view.h"

namespace engine {

/// Shows where a scroll view stands in its content, and moves it when dragged.
class ScrollBar : public Component, public IDragHandler {
public:
    /// The view that it shows and moves, and the thumb that stands for the part in view.
    Ref<ScrollView> View;
    Ref<RectTransform> Thumb;

    void OnDrag(const PointerEvent& pointer) override;

private:
    void OnLateUpdate() override;
    /// The share of the track that the thumb covers.
    float ThumbShare() const;
};

/// Makes a bar of this width inside the right edge of the view.
ScrollBar& AddScrollBar(ScrollView& view, float width);

}  // namespace engine
