/*
 * Builds a shop's row of cards along the bottom of the screen. AddCardRow makes the scrolling
 * strip, and each AddCard call then appends one card at its right end, so the order of the calls
 * is the order on screen. A card's pictures, buttons and label are handed to its
 * ShopMetaUICardBehaviour, which the flip clips call back halfway through. PeekingCards fades the
 * cards at the edges.
 */
#include <algorithm>

#include "game/art/ui/decor.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/meta/shop/peeking_cards.h"
#include "game/meta/shop/scene/scene_parts.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"
#include "game/screens/staging.h"

namespace game::shop {

using namespace engine;
namespace ui = art::ui;
using ui::Hue;

namespace {

constexpr Vec2 kCardSize{330, 420};
/// The frames have a margin for their shadows, so neighbours may overlap.
constexpr float kCardPitch = 296;
constexpr float kRowMargin = 20;
constexpr float kRowHeight = 470;
/// Clear of the banner.
constexpr float kRowBottom = 104;
// The button reaches 228 below the card's middle, 18 past the card's foot. With the card 8 above
// the middle of the row, that is 220 down, still within the row's half height of 235.
constexpr Placement kButtonPlace{.Offset = {0, -168}, .Size = {264, 120}};
constexpr Vec2 kPictureOffset{0, -2};
constexpr float kPictureScale = 1.14f;

/// A button at the foot of the card, which a tap anywhere on the card presses.
Button& AddCardButton(Node& card, std::string name, Hue hue, const Sprite& icon, std::string caption)
{
    Button& button = AddButton(card, std::move(name), ui::Pill(hue), kButtonPlace);
    Node& node = button.Node();
    // Undoing the button's offset centres the area on the card. It is one pitch wide rather than
    // the card's full 330, so the areas of neighbours meet without overlapping.
    AddTouchArea(node, "Reach", {.Offset = -kButtonPlace.Offset, .Size = {kCardPitch, kCardSize.y}});
    ui::AddPicture(node, "Icon", icon, {-78, 3}, 0.66f);
    AddLabel(node, "Caption", std::move(caption), ui::CaptionStyle(ui::ColorsOf(hue).Line, 52),
             {.Offset = {34, 6}, .Size = {142, 80}});
    return button;
}

Node& AddTick(Node& card)
{
    Node& tick = ui::AddPicture(card, "Tick", ui::RoundFace(Hue::Green), kButtonPlace.Offset, 0.92f).Node();
    ui::AddPicture(tick, "Check", ui::CheckIcon(), {0, 2}, 0.54f);
    return tick;
}

Clip Flip(Node& card, Action turnFace)
{
    // The card's width is zero at this moment, so the new face is put on while neither can be
    // seen. The scale key and the event must keep sharing this time.
    constexpr float kEdgeOn = 0.14f;
    return Clip(0.42f)
        .Scale(card, {{0, Vec3(1)}, {kEdgeOn, {0, 1.08f, 1}, Ease::InQuad}, {0.42f, Vec3(1), Ease::OutBack}})
        .Event(kEdgeOn, std::move(turnFace));
}

}  // namespace

ScrollView& AddCardRow(Node& canvas, ShopMetaMinigame& shop)
{
    AddImage(canvas, "Shade", ui::Fade(), {.At = anchor::kBottomEdge, .Size = {0, 680}, .Pivot = {0.5f, 0}},
             VeilColor(shop.IsHeaven()));
    const Placement strip{
        .At = anchor::kBottomEdge, .Offset = {0, kRowBottom}, .Size = {0, kRowHeight}, .Pivot = {0.5f, 0}};
    ScrollView& row = AddScrollView(canvas, "Cards", strip, ScrollAxis::Horizontal);
    row.Node().Add<PeekingCards>(row);
    // Looks at the cards of its own shop, whichever shop was opened.
    ShopMetaManager::ShopOpened.Add(&row, [&row, &shop](ShopMetaMinigame& /*opened*/) {
        const auto forSale = std::ranges::find_if(
            shop.Cards, [](const auto& card) { return card->UICardState == UICardState::Unlocked; });
        // With no card for sale the row goes to its start.
        const auto before = forSale == shop.Cards.end() ? 0 : forSale - shop.Cards.begin();
        // Leaves 1.3 cards in sight to the left of the one for sale: with three before it, the
        // target is 1.7 * 296 = 503.2. The first two cards give a negative target, which is passed
        // on as it is.
        row.ScrollTo((static_cast<float>(before) - 1.3f) * kCardPitch);
    });
    return row;
}

ShopMetaUICardBehaviour& AddCard(ScrollView& row, const Ware& ware, bool heaven)
{
    // Counted before this card is added: the third finds two children and starts at 20 + 2 * 296 =
    // 612, which makes the content 928 wide. Anything but a card among the content's children
    // would shift the places.
    const float left = kRowMargin + kCardPitch * static_cast<float>(row.Content->Node().ChildCount());
    row.Content->SetSize({left + kCardPitch + kRowMargin, 0});

    std::string name = ware.Name;
    std::erase(name, ' ');
    Image& background = AddImage(row.Content->Node(), name, {},
                                 {.At = anchor::kLeft, .Offset = {left + kCardPitch / 2, 8}, .Size = kCardSize});
    Node& node = background.Node();
    // PeekingCards sets the alpha of this group each frame, and that of the group on the child
    // called "Name", so both groups and that name have to stay.
    node.Add<CanvasGroup>();
    auto& card = node.Add<ShopMetaUICardBehaviour>();
    const Hue face = heaven ? Hue::Blue : Hue::Night;
    card.Sprites = {ui::Panel(Hue::Grey, heaven ? Hue::Grey : Hue::Night),
                    ui::Panel(heaven ? Hue::White : Hue::Red, face), ui::Panel(Hue::Purple, face),
                    ui::Panel(Hue::Gold, face)};
    card.BgImage = background;
    background.Sprite = card.Sprites.front();

    // This card is now among the children, hence the minus one. Each card takes two numbers, the
    // third 4 and 5, so no two portraits in a row share one.
    const int cardIndex = static_cast<int>(row.Content->Node().ChildCount()) - 1;
    card.NormalObjectSprite = AddPortrait(node, ware, false, 2 * cardIndex);
    card.EpicObjectSprite = AddPortrait(node, ware, true, 2 * cardIndex + 1);
    ui::AddPicture(node, "Light", ui::Glow(), kPictureOffset, 1.4f,
                   heaven ? kWhite.WithAlpha(0.55f) : Rgb(0xFF8450, 0.6f));
    card.ObjectImage = ui::AddPicture(node, "Picture", card.NormalObjectSprite, kPictureOffset, kPictureScale);
    AddLabel(node, "Name", ware.Name, ui::CaptionStyle(ui::InkOf(heaven), 44), {.Offset = {0, 146}, .Size = {216, 64}})
        .Node()
        .Add<CanvasGroup>();

    card.LockedButton = ui::AddPicture(node, "Lock", ui::LockIcon(), kPictureOffset, 1.1f).Node();
    card.MoneyButton = AddCardButton(node, "Price", Hue::Green, heaven ? ui::CoinIcon() : ui::GemIcon(), "");
    // Found by type, so the caption must stay the first label in the button. It starts empty, to
    // be filled with the price.
    card.PriceText = card.MoneyButton->Node().FindInChildren<Label>();
    card.RwButton = AddCardButton(node, "Rewarded", Hue::Gold, ui::VideoIcon(), "Epic");
    card.TickButton = AddTick(node);

    // The clips may hold the card by reference, since it is a component of the very node that they
    // animate.
    AddUnscaledAnimator(node)
        .AddState("Idle", Clip())
        .AddTriggeredState("Flip", Flip(node, [&card] { card.NormalFlipBreak(); }))
        .AddTriggeredState("EpicFlip1", Flip(node, [&card] { card.EpicFlip1Break(); }))
        .AddTriggeredState("EpicFlip2", Flip(node, [&card] { card.EpicFlip2Break(); }));
    return card;
}

}  // namespace game::shop
