/*
 * Keeps a thumb in step with a scroll view and turns drags on the track into offsets. The bar
 * stores no position: every late update reads the view's offset and places the thumb by anchors.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kShortestThumb = 0.06f;
constexpr float kThumbInset = 8;
constexpr Color kTrack = kWhite.WithAlpha(0.1f);
constexpr Color kThumb = kWhite.WithAlpha(0.4f);

}  // namespace

void ScrollBar::OnDrag(const PointerEvent& pointer)
{
    // With 400 pixels of content in view out of 1600, the thumb covers 0.25 of a 400 pixel track
    // and can travel 300. Dragging 30 down then adds 30 / 300 * 1200 = 120 to the offset.
    const float travel = Node().Get<RectTransform>().ScreenRect().Size().y * (1 - ThumbShare());
    if (travel > 0) {
        View->ScrollTo(View->Offset() - pointer.Delta.y / travel * View->MaxOffset());
    }
}

void ScrollBar::OnLateUpdate()
{
    const float share = ThumbShare();
    const float top = 1 - (1 - share) * InverseLerp(0, View->MaxOffset(), View->Offset());
    Thumb->SetPlacement({.At = {{0, top - share}, {1, top}}, .Size = Vec2(-2 * kThumbInset)});
    Thumb->Node().SetActive(share < 1);
}

float ScrollBar::ThumbShare() const
{
    return std::max(1 - InverseLerp(0, View->Content->Size().y, View->MaxOffset()), kShortestThumb);
}

ScrollBar& AddScrollBar(ScrollView& view, float width)
{
    const Placement alongRightEdge{.At = {{1, 0}, {1, 1}}, .Size = {width, 0}, .Pivot = {1, 0.5f}};
    // A child of the view's own node and not of its content, so it stays put while the content
    // scrolls.
    Node& track = AddTouchArea(view.Node(), "ScrollBar", alongRightEdge, kTrack).Node();
    ScrollBar& bar = track.Add<ScrollBar>();
    bar.View = view;
    bar.Thumb = AddImage(track, "Thumb", {}, kFillParent, kThumb).Node().Get<RectTransform>();
    return bar;
}

}  // namespace engine
