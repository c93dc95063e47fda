/*
 * Builds a screen with a dimmed background and a card that lists the given status lines above
 * three buttons. Two of them ask the caller's function for a preview of one kind of advert and
 * leave the screen open beneath it, and the third destroys the screen with all that is on it.
 */
#include "services/house_adverts/test_suite_screen.h"

#include <fmt/format.h>

#include "engine/platform/dialog_skin.h"
#include "engine/ui/label.h"
#include "services/advert_nodes.h"

namespace services {

using namespace engine;

void OpenTestSuiteScreen(const std::vector<std::string>& statusLines, const std::function<void(AdKind)>& preview)
{
    // Less than the 900,000 that full-screen adverts use, so a preview opens on top.
    constexpr int kBelowAdverts = 850'000;
    Node& screen = AddCanvas(SceneRoot(), advert_nodes::kTestSuite, kBelowAdverts).Node();
    AddTouchArea(screen, "Dim", kFillParent, Rgb(0x141A52, 0.8f));

    Node& card = dialog_skin::AddCard(screen, "Card", {.Size = {900, 1300}});
    AddLabel(card, "Title", "Advert test suite", {.Size = 72, .Fill = Rgb(0x27358C)},
             {anchor::kTop, {0, -100}, {780, 120}});
    AddLabel(card, "Status", fmt::format("{}", fmt::join(statusLines, "\n")),
             {.Size = 44, .Fill = Rgb(0x56629F), .Horizontal = Align::Start, .LineSpacing = 1.4f},
             {anchor::kTop, {0, -460}, {740, 560}});

    const auto addButton = [&](const char* text, float height, Color color, const Action& onClicked) {
        Button& button =
            dialog_skin::AddTextButton(card, text, text, color, {anchor::kBottom, {0, height}, {780, 130}});
        button.Clicked.Add(&button, onClicked);
    };
    // The function is copied into the handlers, since a click comes long after this call has
    // returned.
    addButton("Show interstitial", 430, Rgb(0x2F9BFF), [preview] { preview(AdKind::Interstitial); });
    addButton("Show rewarded", 275, Rgb(0x2F9BFF), [preview] { preview(AdKind::Rewarded); });
    addButton("Close", 120, Rgb(0x9684F0), [&screen] { screen.Destroy(); });
}

}  // namespace services
