/*
 * Finds room on the screen for a box among what is already shown. ShownOnCanvases walks the
 * canvases and gathers the boxes of what can be read; FindClearPlace then tries rows from the
 * wanted height downwards and, in each, looks for the gap nearest across. Both work on the moment
 * of the call and keep nothing, so a caller gathers the boxes afresh before each search.
 */
#include "game/screens/hud/clear_place.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/core/screen.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace game {

using namespace engine;

namespace {

/// How far down the screen each try moves.
constexpr float kSearchStep = 8;
/// A part of the screen's area beyond which an element is taken for a backdrop.
constexpr float kBackdropShare = 0.25f;
/// Fainter than this, an element is not read.
constexpr float kUnseenAlpha = 0.05f;

/// The across position in the row from `bottom` to `top` that is nearest to `wanted` and leaves room for `width`.
std::optional<float> ClearAcross(const Rect& area, float width, float wanted, float bottom, float top,
                                 std::span<const Rect> taken)
{
    std::vector<std::pair<float, float>> blocked;
    for (const Rect& box : taken) {
        // Strict comparisons let a box that merely touches the row's edge leave it free.
        if (box.Min.y < top && box.Max.y > bottom) {
            blocked.emplace_back(box.Min.x, box.Max.x);
        }
    }
    // The sweep below goes from left to right and relies on this order.
    std::ranges::sort(blocked);

    std::optional<float> best;
    const auto consider = [&](float from, float to) {
        // Also drops the negative gaps that overlapping boxes give, and keeps the lower bound of
        // the clamp from passing the upper one.
        if (to - from < width) {
            return;
        }
        // For a width of 200 wanted at 500, in an area from 0 to 1000 with 400 to 700 taken, the
        // left gap gives 300 and the right one 800, so 300 wins.
        const float x = std::clamp(wanted, from + width / 2, to - width / 2);
        if (!best || std::abs(x - wanted) < std::abs(*best - wanted)) {
            best = x;
        }
    };
    float from = area.Min.x;
    for (const auto& [left, right] : blocked) {
        consider(from, left);
        // A box may end before an earlier, wider one does: after 100 to 600, a box from 200 to 300
        // must not pull the sweep back to 300.
        from = std::max(from, right);
    }
    consider(from, area.Max.x);
    return best;
}

bool IsRead(const Graphic& graphic, const Rect& box, float alpha)
{
    const Vec2 size = box.Size();
    if (graphic.Tint.a * alpha < kUnseenAlpha || size.x <= 0 || size.y <= 0) {
        return false;
    }
    if (const auto* label = dynamic_cast<const Label*>(&graphic); label != nullptr && label->Text.empty()) {
        return false;
    }
    const Vec2 screen = Screen::Size();
    return size.x * size.y < kBackdropShare * screen.x * screen.y;
}

// Leaving at an excepted node skips its whole branch. Alpha is passed by value, so a group fades
// what is below it and not its siblings.
void Collect(const Node& node, std::span<const Node* const> except, float alpha, std::vector<Rect>& shown)
{
    if (std::ranges::find(except, &node) != except.end()) {
        return;
    }
    if (const auto* group = node.TryGet<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        alpha *= Clamp01(group->Alpha);
    }
    if (const auto* rect = node.TryGet<RectTransform>()) {
        const Rect box = rect->ScreenRect();
        node.ForEach<Graphic>([&](const Graphic& graphic) {
            if (graphic.IsRunning() && IsRead(graphic, box, alpha)) {
                shown.push_back(box);
            }
        });
    }
    node.ForEachChild([&](const Node& child) {
        // A canvas within is one of the roster, and is visited on its own.
        if (child.IsActive() && child.TryGet<Canvas>() == nullptr) {
            Collect(child, except, alpha, shown);
        }
    });
}

}  // namespace

std::optional<Vec2> FindClearPlace(const Rect& area, Vec2 size, Vec2 wanted, std::span<const Rect> taken)
{
    const float half = size.y / 2;
    // Starts no higher than the area's top allows: a box 380 high, wanted at 1800 in an area up to
    // 1920, is first tried at 1730, then at 1722. A box taller than the area gets no try at all.
    for (float y = std::min(wanted.y, area.Max.y - half); y - half >= area.Min.y; y -= kSearchStep) {
        if (const std::optional<float> x = ClearAcross(area, size.x, wanted.x, y - half, y + half, taken)) {
            return Vec2(*x, y);
        }
    }
    return std::nullopt;
}

std::vector<Rect> ShownOnCanvases(std::span<const Node* const> except)
{
    std::vector<Rect> shown;
    AppState<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
        // Collect checks only the nodes from the canvas down, so a canvas that lies below an
        // excepted node has to be ruled out here.
        const auto isBelow = [&canvas](const Node* node) { return canvas.Node().IsBelow(*node); };
        if (std::ranges::none_of(except, isBelow)) {
            Collect(canvas.Node(), except, 1, shown);
        }
    });
    return shown;
}

}  // namespace game
