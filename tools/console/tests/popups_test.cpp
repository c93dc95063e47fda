/*
 * Shows popups and taps on them, to check which buttons close a popup and which links in its text
 * are opened. The link test swaps in a device that records addresses instead of opening them.
 */
#include "engine/platform/device.h"
#include "tools/console/popups/in_game_popups.h"
#include "tools/console/tests/console_test_app.h"

namespace console {
namespace {

using namespace engine;
using namespace testing;

TEST_F(ConsoleTest, APopupClosesOnlyByItsClosingButtons)
{
    // "First" closes because it asks to, and "OK" is the button that the popup adds by itself.
    for (const std::string closer : {"First", "OK"}) {
        Texts clicks;
        InGamePopups::ShowPopup({"Title"}, {"<b>Text</b>"}, {},
                                {{.Text = "First", .ClosesPopup = true}, {"Second", [&] { clicks.push_back("2"); }}});
        Step();
        EXPECT_THAT(TextsOf(SceneRoot()), ElementsAre("Title", "Text", "First", "Second", "OK"));
        TapText("Second");
        EXPECT_THAT(clicks, SizeIs(1));
        TapText(closer);
        EXPECT_EQ(Shown("InGamePopup"), nullptr);
        // A null template is refused with an error, and the next round's popup must still appear.
        // Two rounds make the two errors below.
        InGamePopups::SetPopupTemplate(nullptr);
    }
    EXPECT_EQ(Logs.Count(LogType::Error, "Popup Template is NULL!"), 2);
}

TEST(PopupLinks, OnlyATapOnAWebAddressOpensIt)
{
    struct Browser : Device {
        bool OpenInBrowser(const std::string& url) override
        {
            Opened.push_back(url);
            return true;
        }
        Texts Opened;
    } browser;
    ConsoleTestApp app;
    Device::Install(browser);
    // Lines this tall let the taps below be placed by arithmetic.
    const auto largeLines = [](RichLabel& content) { content.Style.Size = 100; };
    InGamePopups::ShowPopup(
        {},
        {"<link=\"file:///etc/passwd\">file</link>\nplain\n<link=\"https://a.example/?b=c\">web</link>", largeLines});
    const auto& content = app.Shown("Content")->Get<RichLabel>();
    const Vec2 topLeft = content.Node().Get<RectTransform>().ScreenRect().At({0, 1});
    // Half steps aim at the middle of each of the three lines. At 40 the tap meets the text and at
    // 700 it is past its end, so only one of the six taps is on the web link.
    for (const float line : {0.5f, 1.5f, 2.5f}) {
        for (const float x : {40.0f, 700.0f}) {
            app.Tap(topLeft + Vec2(x, -line * content.Style.Size * content.Style.LineSpacing));
        }
    }
    EXPECT_THAT(browser.Opened, ElementsAre("https://a.example/?b=c"));
    EXPECT_EQ(app.Logs.Count(LogType::Warning, "file:///etc/passwd"), 1);
}

}  // namespace
}  // namespace console
