#include "engine/scene/node.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/mascots.h"
#include "game/art/ui/text_styles.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/popups/level_end_popup_ui.h"
#include "game/screens/popups/popup_scenes.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

constexpr float kOpeningSeconds = 0.9f;
/// The next level is swapped in a second after the opening. By then the backdrop is opaque, and hides the cut.
constexpr float kCoveredAt = kOpeningSeconds + 0.9f;
/// The backdrop is nearly opaque before anything lands on it, so that nothing of the card falls across the level.
constexpr float kVeiledAt = 0.35f;
/// The card leaves before the backdrop lifts, so that none of it floats over the screen that comes next.
constexpr float kCardGoneAt = 0.2f;
constexpr float kClosingSeconds = 0.45f;

// From the top down: the level, the verdict, the keeper, and the winnings heaped on the clouds or flames.
constexpr Vec2 kRibbonAt{0, 520};
constexpr Vec2 kVerdictAt{0, 300};
constexpr Vec2 kMascotAt{0, -70};
constexpr float kMascotScale = 1.35f;
constexpr Vec3 kGroundHidden{0, -620, 0};

/// A star that flies out of the mascot to this place.
struct Star {
    Vec2 Place;
    float Scale;
    float Tilt;
};

constexpr Star kStars[] = {{{-400, 160}, 1.1f, 18},  {{410, 140}, 0.95f, -22}, {{-440, -190}, 0.75f, -10},
                           {{450, -230}, 0.85f, 14}, {{-330, 700}, 0.7f, -16}, {{340, 690}, 0.8f, 20},
                           {{-250, -420}, 0.55f, 8}, {{260, -440}, 0.5f, -12}};

/// The heap is laid in rows from the top down, so that the lower pieces lie in front; each row is this many pieces at
/// this height above the heap's foot.
struct HeapRow {
    int Pieces;
    float Height;
};
constexpr HeapRow kHeapRows[] = {{1, 560}, {2, 470}, {3, 370}, {4, 260}, {5, 140}, {6, 20}};
constexpr float kPieceSpacing = 150;
constexpr float kPieceScale = 1.4f;
constexpr Vec2 kHeapAt{0, 250};
constexpr Vec2 kGlints[] = {{-60, 600}, {160, 400}, {-260, 290}};

/// After a loss the stars that would have flown lie dull where the heap would be: a place and a scale each.
constexpr Vec3 kFallenStars[] = {
    {-300, 140, 1.2f}, {300, 120, 1.25f}, {-110, 250, 1.4f}, {130, 230, 1.3f}, {0, 90, 1.5f}};

/// Everything that changes with the side and the outcome.
struct Picture {
    Image& Backdrop;
    Image& Horizon;
    Node& Clouds;
    Node& Flames;
    Node& Coins;
    Node& Gems;
    Node& FallenStars;
    Image& Rays;
    Node& Stars;
    ui::Mascot Mascot;
    Image& Ribbon;
    Label& Level;
    Label& Verdict;

    void operator()(bool won, bool heaven) const
    {
        const ui::Hue hue = !won ? ui::Hue::Purple : heaven ? ui::Hue::Blue : ui::Hue::Red;
        Backdrop.Tint = won ? (heaven ? Rgb(0x2A7CF0) : Rgb(0x4C0A2C)) : VeilColor(heaven).WithAlpha(1);
        Horizon.Tint = won ? (heaven ? Rgb(0x58BCFF) : Rgb(0xB01428)) : Rgb(0x6C48B0, 0.8f);
        Rays.Tint = won ? (heaven ? Rgb(0xFFFBDC, 0.75f) : Rgb(0xFF9430, 0.75f)) : Rgb(0xB088FF, 0.25f);
        Clouds.SetActive(heaven);
        Flames.SetActive(!heaven);
        Coins.SetActive(won && heaven);
        Gems.SetActive(won && !heaven);
        FallenStars.SetActive(!won);
        Stars.SetActive(won);
        Mascot.Face.Sprite = ui::MascotFace(heaven, won ? ui::Mood::Glad : ui::Mood::Upset);
        Mascot.LeftWing.Sprite = Mascot.RightWing.Sprite = ui::MascotWing(heaven);
        Ribbon.Sprite = ui::Ribbon(hue);
        Level.Style = ui::CaptionStyle(ui::ColorsOf(hue).Line, 112);
        Verdict.Style = won ? ui::TitleStyle(heaven, 168) : ui::CaptionStyle(ui::ColorsOf(hue).Line, 140);
        Verdict.Text = won ? "Complete!" : "So Close!";
    }
};

/// A mound of money on the ground, that glints.
Node& AddHeap(Node& ground, const char* name, const Sprite& piece)
{
    Node& heap = AddElement(ground, name, {.At = anchor::kBottom, .Offset = kHeapAt});
    float tilt = 14;
    for (const HeapRow& row : kHeapRows) {
        for (int index = 0; index < row.Pieces; ++index) {
            // Every other piece sits a little higher and tilts the other way, so that the heap looks tipped out.
            const float x = (static_cast<float>(index) - static_cast<float>(row.Pieces - 1) / 2) * kPieceSpacing;
            const Vec2 place{x, row.Height + (index % 2 == 0 ? 0 : 24)};
            ui::AddPicture(heap, "Piece", piece, place, kPieceScale).Node().SetLocalEuler({0, 0, tilt});
            tilt = -tilt;
        }
    }
    Clip glinting = Clip(1.6f).Loop();
    float start = 0;
    for (const Vec2& place : kGlints) {
        Node& glint = ui::AddPicture(heap, "Glint", ui::Sparkle(), place, 0.5f).Node();
        glinting.Scale(glint, {{start, 0}, {start + 0.25f, 1, Ease::OutBack}, {start + 0.5f, 0}});
        start += 0.45f;
    }
    AddUnscaledAnimator(heap).AddState("Glint", glinting);
    return heap;
}

Node& AddFallenStars(Node& ground)
{
    Node& stars = AddElement(ground, "FallenStars", {.At = anchor::kBottom, .Offset = kHeapAt});
    float tilt = 24;
    for (const Vec3& place : kFallenStars) {
        ui::AddPicture(stars, "Star", ui::StarIcon(ui::Hue::Grey), Vec2(place), place.z, Rgb(0xB8A8E0))
            .Node()
            .SetLocalEuler({0, 0, tilt});
        tilt = -tilt * 0.7f;
    }
    return stars;
}

Picture AddPicture(Node& sky, Node& ground, Node& card)
{
    Image& backdrop = AddImage(sky, "Backdrop", {}, kFillParent);
    Image& horizon = AddImage(sky, "Horizon", ui::Fade(), {.At = anchor::kFill, .Size = {16, 16}});
    // The heaps lie behind the front of the clouds and flames, which they sink into.
    Node& coins = AddHeap(ground, "Coins", ui::CoinIcon());
    Node& gems = AddHeap(ground, "Gems", ui::GemIcon());
    Node& fallenStars = AddFallenStars(ground);
    Node& clouds = AddFringe(ground, true);
    Node& flames = AddFringe(ground, false);
    Image& rays = AddTurningRays(card, kMascotAt, 2, kWhite);
    Node& stars = AddElement(card, "Stars", {});
    const ui::Mascot mascot = ui::AddMascot(card, true, ui::Mood::Glad, kMascotAt, kMascotScale);
    Image& ribbon = AddImage(card, "Ribbon", ui::Ribbon(ui::Hue::Blue), {.Offset = kRibbonAt, .Size = {860, 220}});
    Label& level = AddLabel(ribbon.Node(), "LevelText", "", {}, {.Offset = {0, 24}, .Size = {640, 160}});
    Label& verdict = AddLabel(card, "Verdict", "", {}, {.Offset = kVerdictAt, .Size = {980, 240}});
    return {backdrop, horizon, clouds, flames, coins, gems, fallenStars, rays, stars, mascot, ribbon, level, verdict};
}

void ScatterStars(Node& parent, Clip& opening)
{
    float start = 0.5f;
    for (const Star& star : kStars) {
        Node& node = ui::AddPicture(parent, "Star", ui::StarIcon(), star.Place, star.Scale).Node();
        opening.Scale(node, PopIn(start))
            .Offset(node, {{start, {kMascotAt - star.Place, 0}}, {start + 0.6f, {}, Ease::OutQuart}})
            .Turn(node, {{start, {0, 0, -6 * star.Tilt}}, {kCoveredAt, {0, 0, star.Tilt}, Ease::OutCubic}});
        start += 0.04f;
    }
}

}  // namespace

void AddLevelEndPopup(Node& canvas)
{
    Node& root = AddScreenElement(canvas, "LevelEndPopup");
    AddVeil(root, kTransparent);
    auto& sky = AddElement(root, "Sky").Add<CanvasGroup>();
    Node& ground = AddElement(root, "Ground");
    Node& card = AddElement(root, "Card", {.Offset = {0, -30}});
    const Picture picture = AddPicture(sky.Node(), ground, card);
    auto& events = root.Add<AnimEventTriggerDetector>();

    Clip opening = Clip(kCoveredAt)
                       .Float(sky, sky.Alpha, {{0.05f, 0}, {kVeiledAt, 0.92f, Ease::OutQuad}, {kCoveredAt, 1}})
                       .Offset(ground, {{0.1f, kGroundHidden}, {0.7f, {}, Ease::OutCubic}})
                       .Scale(picture.Rays.Node(), {{kVeiledAt, 0}, {0.9f, 1, Ease::OutCubic}})
                       .Scale(picture.Ribbon.Node(), PopIn(kVeiledAt - 0.05f))
                       .Scale(picture.Mascot.Root, {{kVeiledAt, 0}, {kVeiledAt + 0.4f, kMascotScale, Ease::OutBack}})
                       .Scale(picture.Verdict.Node(), PopIn(kVeiledAt + 0.2f))
                       .Event(kOpeningSeconds, events.Cue("OpeningFinished"));
    ScatterStars(picture.Stars, opening);
    const Clip closing = Clip(kClosingSeconds)
                             .Scale(card, {{0, 1}, {kCardGoneAt, 0, Ease::InBack}})
                             .Float(sky, sky.Alpha, {{kCardGoneAt, 1}, {kClosingSeconds, 0}})
                             .Offset(ground, {{0, {}}, {kClosingSeconds, kGroundHidden, Ease::InQuad}})
                             .Event(kClosingSeconds, events.Cue("ClosingFinished"));

    auto& popup = root.Add<LevelEndPopupUI>();
    popup.LevelText = picture.Level;
    popup.EventTriggerDetector = events;
    popup.Dressing.Add(&popup, picture);
    // Unscaled, since the saga map stops time while this is closing.
    popup.LevelEndAnimator = AddUnscaledAnimator(root).AddState("Opening", opening).AddTriggeredState("End", closing);
}

}  // namespace game
