/*
 * Lays out the built-in popup on a canvas of its own: a veil over the whole screen, then a card
 * with a title on top, a text in the middle and a row of buttons at the foot. The root gets the
 * InGamePopup component, whose references are pointed at these parts so that ShowPopup can fill
 * them. No button is built here yet; BuildButton is handed over as the template that is run for
 * each one.
 */
#include "tools/console/popups/popup_template.h"

#include "engine/platform/dialog_skin.h"
#include "engine/ui/layout.h"
#include "tools/console/core/view_manager.h"
#include "tools/console/popups/rich_text_link_handler.h"

namespace console {

using namespace engine;

namespace {

constexpr Vec2 kWindowSize{1000, 1020};
constexpr float kMargin = 50;
constexpr float kTitleHeight = 170;
constexpr float kButtonHeight = 124;
constexpr float kButtonGap = 24;
constexpr int kButtonRadius = 40;
constexpr Color kVeil = kBlack.WithAlpha(0.6f);
constexpr Color kInk = Rgb(0x27358C);
constexpr Color kButtonColor = Rgb(0x2A7CF0);

Button& BuildButton(Node& root)
{
    root.Add<RectTransform>();
    LayoutElement& element = root.Add<LayoutElement>();
    element.IsFlexible = true;
    element.Height = kButtonHeight;
    AddTouchArea(root, "Face", kFillParent, kButtonColor).Sprite = dialog_skin::Rounded(kButtonRadius);
    // Leaves 12 units free on each side, half the gap, and a long caption shrinks to fit.
    AddRichLabel(root, "Text", {.Size = 54, .ShrinksToFit = true}, {.At = anchor::kFill, .Size = Vec2(-kButtonGap)});
    return root.Add<Button>();
}

RichLabel& AddContent(Node& window)
{
    constexpr float kFooterHeight = kButtonHeight + 2 * kMargin;
    const TextStyle style{.Size = 46,
                          .Fill = kInk,
                          .Horizontal = Align::Start,
                          .Vertical = Align::Start,
                          .Wraps = true,
                          .LineSpacing = 1.4f};
    // The window is 1020 high, the title takes 170 and the footer 224 (124 and two margins of 50).
    // That leaves 626 for the text, and since the footer is taller than the title by 54, the
    // middle moves up by 27.
    RichLabel& content = AddRichLabel(window, "Content", style,
                                      {.At = anchor::kFill,
                                       .Offset = {0, (kFooterHeight - kTitleHeight) / 2},
                                       .Size = {-2 * kMargin, -kTitleHeight - kFooterHeight}});
    // The link handler on this label needs the taps.
    content.TakesTouches = true;
    content.Node().Add<RichTextLinkHandler>();
    return content;
}

}  // namespace

InGamePopup& BuildInGamePopupTemplate(Node& root)
{
    Node& canvas = AddCanvas(root, "Canvas", kConsoleOrder + 1).Node();
    AddTouchArea(canvas, "Blocker", kFillParent, kVeil);
    Node& window = dialog_skin::AddCard(canvas, "Window", {.Size = kWindowSize});

    InGamePopup& popup = root.Add<InGamePopup>();
    popup.TitleText = AddRichLabel(window, "Title", {.Size = 66, .Fill = kButtonColor, .ShrinksToFit = true},
                                   {.At = anchor::kTopEdge, .Size = {-2 * kMargin, kTitleHeight}, .Pivot = {0.5f, 1}});
    popup.ContentText = AddContent(window);
    popup.ButtonsField = AddElement(
        window, "Buttons",
        {.At = anchor::kBottomEdge, .Offset = {0, kMargin}, .Size = {-2 * kMargin, kButtonHeight}, .Pivot = {0.5f, 0}});
    popup.ButtonsField->Add<RowLayout>().Spacing = Vec2(kButtonGap);
    popup.ExampleButton = BuildButton;
    return popup;
}

}  // namespace console
