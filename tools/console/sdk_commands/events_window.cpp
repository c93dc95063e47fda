/*
 * Records each analytics event that arrives while the window exists and draws the list as an
 * immediate-mode overlay. The SDK's listener feeds Record(), which puts a masked copy at the front
 * of _events; the drawer calls Draw() at each pass, which lays out buttons, filter, list and size
 * controls and reads their input in the same calls. The window's own node carries the touch
 * blocker, and whether it is active is also the record of whether the window is shown or hidden.
 * Text heights are cached in the events and must be cleared when the size of the text changes.
 */
#include "tools/console/sdk_commands/events_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/dialog_skin.h"
#include "engine/render/painter.h"
#include "engine/ui/rich_label.h"
#include "sdk/core/quillox_sdk.h"
#include "tools/console/core/view_manager.h"
#include "tools/console/sdk_commands/config_pages.h"
#include "tools/console/sdk_commands/on_gui_drawer.h"

namespace console::Debugging {
namespace {

using namespace engine;

constexpr Color kTitleColor{0, 1, 0, 1};
constexpr Color kParameterColor{0, 1, 1, 1};
constexpr Color kControlColor{0.24f, 0.24f, 0.3f, 1};
constexpr float kTitleSize = 32;
constexpr float kKeySize = 26;
constexpr float kValueSize = 24;
constexpr float kControlTextSize = 64;
/// The sizes above are a little too small for the game's heavy typeface in a window.
constexpr int kFirstGrowth = 6;
constexpr int kLeastGrowth = -12;
constexpr int kMostGrowth = 48;
constexpr float kAlphaStep = 0.25f;

// Shares of the screen.
constexpr float kEmptyLineHeight = 0.1f;
constexpr float kFieldHeight = 0.04f;
constexpr float kListWidth = 0.8f;
constexpr float kScrollBarWidth = 0.05f;
constexpr float kSquareSide = 0.2f;

constexpr float kGap = 16;
constexpr float kButtonHeight = 96;
constexpr int kCornerRadius = 20;

std::string ClockStamp()
{
    // Hours are not wrapped at a day. As an example, 3725 seconds give 01:02:05.
    const auto seconds = static_cast<long>(Time::UnscaledNow());
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

float NextAlpha(float alpha)
{
    // Goes round 0.25, 0.5, 0.75, 1 and back to 0.25: at 1 the remainder is 0, so the result is
    // the step itself and never full transparency.
    return std::fmod(alpha, 1.0f) + kAlphaStep;
}

GuiRect Inset(const GuiRect& rect)
{
    return {rect.X + kGap, rect.Y, rect.Width - 2 * kGap, rect.Height};
}

GuiStyle ControlStyle()
{
    return {{.Size = kControlTextSize}, kControlColor, dialog_skin::Rounded(kCornerRadius)};
}

/// Painted, because none of the game's fonts has the character.
Sprite Sun()
{
    constexpr int kSide = 96;
    constexpr int kRays = 8;
    const auto paint = [] {
        Painter painter(kSide, kSide);
        painter.Fill([](Vec2 p) { return sdf2::Circle(p, {0, 0}, 22); }, kWhite);
        // Eight dots of radius 7 stand 45 degrees apart on a circle of 37, so they reach out to
        // 44, inside the half side of 48, and leave 8 free around the disc of 22.
        for (int ray = 0; ray < kRays; ++ray) {
            const float degrees = 360.0f / kRays * static_cast<float>(ray);
            const Vec2 center = Vec2(CosDegrees(degrees), SinDegrees(degrees)) * 37.0f;
            painter.Fill([center](Vec2 p) { return sdf2::Circle(p, center, 7); }, kWhite);
        }
        return painter.Finish();
    };
    return {Texture::Named("console/sun", paint), Vec2(kSide)};
}

/// Lives on the canvas that keeps touches from the game.
class EventsWindow : public Component {
public:
    // Nothing here resets it; ShowAnalyticEvents() relies on it testing false once the window is
    // destroyed.
    static inline Ref<EventsWindow> Open;

protected:
    void OnCreate() override
    {
        AddTouchArea(Node(), "Blocker");
        // The drawer has a node of its own, so the Show button is still drawn while this window's
        // node is inactive.
        _drawer = OnGUIDrawer::Create("Events Window", [this](Gui& gui) { Draw(gui); });
        sdk::QuilloxSDK::AddListener(sdk::QuilloxEvent::InternalAnalytics::EVENT_OCCURED_FOR_ALL_PLATFORMS,
                                     {this, [this](const sdk::AnalyticEvent& event) { Record(event); }});
    }

private:
    struct ShownEvent {
        std::string Name;
        std::string Stamp;
        std::vector<std::pair<std::string, std::string>> Parameters;
        /// Measured at the present size of the text; 0 until it has been.
        float Height = 0;
    };

    void Record(const sdk::AnalyticEvent& event)
    {
        // The front of the list is the newest. The two values go to Name and Stamp by their order
        // in the struct.
        ShownEvent& shown = _events.emplace_front(event.Name, ClockStamp());
        for (const auto& [key, value] : event.Data) {
            shown.Parameters.emplace_back(key, key == "EventToken" ? kMask : value.ToText());
        }
    }

    void Draw(Gui& gui)
    {
        const float half = Screen::Width() / 2;
        // On a screen 1080 wide this spans 16 to 532 and the Close button 548 to 1064, so that the
        // margins and the gap between them are all 16.
        const GuiRect firstButton{kGap, kEmptyLineHeight * Screen::Height(), half - 1.5f * kGap, kButtonHeight};
        // While hidden, only Show is drawn, and the blocker is inactive with its node, so touches
        // can reach the game.
        if (!Node().IsActiveSelf()) {
            Node().SetActive(gui.Button(firstButton, "Show", ControlStyle()));
            return;
        }
        gui.Box({0, 0, Screen::Width(), Screen::Height()}, "", {.Background = kBlack.WithAlpha(_backgroundAlpha)});
        Node().SetActive(!gui.Button(firstButton, "Hide", ControlStyle()));
        if (gui.Button({half + kGap / 2, firstButton.Y, firstButton.Width, kButtonHeight}, "Close", ControlStyle())) {
            // The drawer's action holds a pointer to this window, so both go together, and nothing
            // more is drawn in this pass.
            _drawer->Destroy();
            Node().Destroy();
            return;
        }
        const float listTop = DrawFilter(gui, firstButton.Y + kButtonHeight + kGap) + kGap;
        DrawEvents(gui,
                   {0, listTop, kListWidth * Screen::Width(), (1 - kEmptyLineHeight) * Screen::Height() - listTop});
        DrawSquareButtons(gui);
    }

    /// Answers where it ends.
    float DrawFilter(Gui& gui, float top)
    {
        // As large as the events' titles are at first, which the size buttons do not change.
        constexpr float kFilterTitleSize = kTitleSize + kFirstGrowth;
        const GuiRect title = Inset({0, top, Screen::Width(), kFilterTitleSize + kGap});
        gui.Text(title, {{"Filter", kFilterTitleSize, kTitleColor, true}}, {.Horizontal = Align::Start});

        GuiStyle style = ControlStyle();
        style.Text = Emboldened({.Size = kControlTextSize, .Horizontal = Align::Start});
        const GuiRect field{title.X, title.Y + title.Height, title.Width, kFieldHeight * Screen::Height()};
        _filter = gui.TextField(field, _filter, style);
        return field.Y + field.Height;
    }

    void DrawEvents(Gui& gui, const GuiRect& area)
    {
        const TextStyle style{
            .Horizontal = Align::Start, .Vertical = Align::Start, .Wraps = true, .LineSpacing = 1.25f};
        const float barWidth = kScrollBarWidth * Screen::Width();
        GuiRect place = Inset({0, 0, area.Width - barWidth, 0});

        std::vector<const ShownEvent*> matching;
        float height = 0;
        // The scroll view needs the full height first, so matching events are measured here, if
        // they have no height yet, and drawn in a second loop. An empty filter matches every name,
        // and case matters.
        for (ShownEvent& event : _events) {
            if (event.Name.find(_filter) != std::string::npos) {
                event.Height = event.Height > 0 ? event.Height : gui.HeightOf(RunsOf(event), style, place.Width);
                height += event.Height;
                matching.push_back(&event);
            }
        }

        const GuiRect inView = gui.BeginScrollView(area, height, barWidth);
        for (const ShownEvent* event : matching) {
            // Moves down by the height of the row before and takes on this row's own: heights of
            // 100, 80 and 50 give tops of 0, 100 and 180.
            place.Y += std::exchange(place.Height, event->Height);
            if (place.Y + place.Height >= inView.Y && place.Y <= inView.Y + inView.Height) {
                gui.Text(place, RunsOf(*event), style);
            }
        }
        gui.EndScrollView();
    }

    std::vector<TextRun> RunsOf(const ShownEvent& event) const
    {
        std::vector<TextRun> runs;
        const auto add = [&](std::string text, float size, Color color, bool isBold) {
            runs.push_back({std::move(text), size + static_cast<float>(_growth), color.WithAlpha(_textAlpha), isBold});
        };
        add(fmt::format("{} [{}]\n", event.Name, event.Stamp), kTitleSize, kTitleColor, true);
        for (const auto& [key, value] : event.Parameters) {
            add(key + " : ", kKeySize, kParameterColor, true);
            add(value + '\n', kValueSize, kParameterColor, false);
        }
        // The blank lines belong to the event, so its measured height includes the space to the
        // next.
        add("\n\n", kValueSize, kParameterColor, false);
        return runs;
    }

    void DrawSquareButtons(Gui& gui)
    {
        const float side = kSquareSide * std::min(Screen::Width(), Screen::Height());
        // Places are counted in sides from the middle of the screen, so -0.5 centres the T button,
        // and the column reaches from 2.5 sides above the middle to 1.5 below.
        const auto square = [side](float sidesBelowMiddle) {
            const float top = Screen::Height() / 2 + sidesBelowMiddle * side;
            return Inset({kListWidth * Screen::Width(), top + kGap, side, side - 2 * kGap});
        };
        GuiStyle style = ControlStyle();
        // A held button can change the size by one at each pass, and both at once cancel out.
        const int growth = _growth + (gui.RepeatButton(square(-2.5f), "T↑", style) ? 1 : 0) -
                           (gui.RepeatButton(square(-1.5f), "T↓", style) ? 1 : 0);
        SetGrowth(std::clamp(growth, kLeastGrowth, kMostGrowth));
        if (gui.Button(square(-0.5f), "T", style)) {
            _textAlpha = NextAlpha(_textAlpha);
        }
        style.Icon = Sun();
        if (gui.Button(square(0.5f), "☀", style)) {
            _backgroundAlpha = NextAlpha(_backgroundAlpha);
        }
    }

    void SetGrowth(int growth)
    {
        // Called at every pass. Only a real change drops the cached heights, or the matching
        // events would be measured afresh each time.
        if (std::exchange(_growth, growth) != growth) {
            std::ranges::for_each(_events, [](ShownEvent& event) { event.Height = 0; });
        }
    }

    Ref<OnGUIDrawer> _drawer;
    std::deque<ShownEvent> _events;
    std::string _filter;
    float _backgroundAlpha = 0.75f;
    float _textAlpha = 1;
    /// Added to the size of the events' text.
    int _growth = kFirstGrowth;
};

}  // namespace

void ShowAnalyticEvents()
{
    if (!EventsWindow::Open) {
        EventsWindow::Open = AddCanvas(SceneRoot(), "~BlockerCanvas", kConsoleOrder).Node().Add<EventsWindow>();
    }
}

}  // namespace console::Debugging
