/*
 * Opens the desktop window and drives the application's frames from it. Each turn of the loop
 * feeds SDL's events to touch, key and focus handling, fits a 9:16 picture into the drawable area,
 * steps the application and then sleeps to hold the frame rate. Drawing is a callback scheduled in
 * the application's Drawing stage. The picture's origin and resolution, refreshed before each
 * step, serve both the drawing and the mapping of pointers to screen coordinates.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/screen.h"
#include "engine/platform/display.h"
#include "engine/platform/sdl/desktop_device.h"
#include "engine/platform/sdl/gl_surface.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/ui/input.h"
#include "engine/ui/keyboard.h"

namespace engine {
namespace {

constexpr glm::ivec2 kUsualSize{540, 960};
constexpr glm::ivec2 kSmallestSize{180, 320};
/// Leaves room for the title bar on a low screen.
constexpr float kMostOfDesktop = 0.92f;
// While minimised the application is still stepped, but only every 100 ms and without drawing.
constexpr int kMinimisedFrameRate = 10;
// The id under which the mouse appears among the fingers of TouchFeed.
constexpr TouchFeed::Finger kMouseFinger = -1;
/// Waking a little early leaves the exact moment to vsync, where there is one, instead of missing it.
constexpr auto kVsyncLead = std::chrono::milliseconds(2);

constexpr std::pair<SDL_Keycode, Key> kEditingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

/// The largest picture of the usual shape that fits.
glm::ivec2 FitPortrait(Vec2 room)
{
    // The tighter side decides: a room of 1280x720 gives scales of 2.37 and 0.75, so the picture
    // is 405x720. The lower bound of 1 keeps later divisions by the resolution valid.
    const Vec2 scale = room / Vec2(kUsualSize);
    return glm::max(glm::ivec2(glm::round(Vec2(kUsualSize) * std::min(scale.x, scale.y))), 1);
}

glm::ivec2 OpeningSize()
{
    SDL_Rect desktop{};
    // A desktop at least 960 high takes the usual size, and so does one that SDL cannot measure.
    // One of 1366x768 is cut to 92 percent, about 1257x707, which gives a window of 397x707.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= kUsualSize.y) {
        return kUsualSize;
    }
    return FitPortrait(Vec2(desktop.w, desktop.h) * kMostOfDesktop);
}

/// Holds a loop to a rate by sleeping.
class Pacer {
public:
    void Wait(int framesPerSecond)
    {
        using Steady = std::chrono::steady_clock;
        // A rate below 1 counts as 1, which avoids a division by zero.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        // A late frame restarts the schedule from now, so lost time is not made up by a burst of
        // short frames. The first call takes this path too, as _due starts at the clock's epoch.
        _due = std::max(_due + period, Steady::now());
        std::this_thread::sleep_until(_due - kVsyncLead);
    }

private:
    std::chrono::steady_clock::time_point _due;
};

}  // namespace

class Window::Backend : public Object {
public:
    explicit Backend(const std::string& title)
        : _surface(title, OpeningSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)
    {
        SDL_SetWindowMinimumSize(_surface.Handle(), kSmallestSize.x, kSmallestSize.y);
        // Asks for vsync. The result is not needed, since Pacer limits the rate either way.
        SDL_GL_SetSwapInterval(1);
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        Device::Install(_device);
        // Gives Display a resolution before the first frame runs.
        FitPicture();
    }

    ~Backend() override
    {
        // The application outlives the window, and may use its device while it shuts down.
        Device::Install(AppState<Device>());
    }

    void SetIcon(const Bitmap& icon)
    {
        std::vector<Uint8> pixels;
        // Bitmap keeps its bottom row first and SDL wants the top row first, so the rows are read
        // backwards. At also undoes the premultiplied alpha.
        for (int y = icon.Height - 1; y >= 0; --y) {
            for (int x = 0; x < icon.Width; ++x) {
                const Color color = icon.At(x, y);
                for (const float channel : {color.r, color.g, color.b, color.a}) {
                    pixels.push_back(static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255)));
                }
            }
        }
        // The surface borrows the pixels instead of copying them, so the vector must live until
        // the surface is freed. SDL keeps its own copy for the icon.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width, icon.Height, 32,
                                                                  icon.Width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(_surface.Handle(), surface);
        SDL_FreeSurface(surface);
    }

    void Run(Application& application)
    {
        // From here on Step reaches Draw through the stage, which is why the loop never draws by
        // itself.
        application.Schedule(FrameStage::Drawing, {this, &Backend::Draw});
        Pacer pacer;
        while (!application.IsQuitRequested()) {
            // Empties the whole queue, so that a frame sees all input that came before it. A quit
            // event only raises a request: the current turn still finishes its step.
            for (SDL_Event event{}; SDL_PollEvent(&event) != 0;) {
                Handle(event, application);
            }
            // Follows a resize before the step, so that layout and drawing in this frame use the
            // same size.
            FitPicture();
            application.Step();
            pacer.Wait(_isMinimised ? kMinimisedFrameRate : application.TargetFrameRate);
        }
        // Runs while the window, its GL context and its device still exist.
        application.Quit();
    }

private:
    void Draw()
    {
        if (!_isMinimised) {
            _renderer.DrawFrame(_origin, Display::Resolution());
            SDL_GL_SwapWindow(_surface.Handle());
        }
    }

    void FitPicture()
    {
        // Measured in real pixels, which on a high-DPI display outnumber the window's own units.
        SDL_GL_GetDrawableSize(_surface.Handle(), &_drawable.x, &_drawable.y);
        const glm::ivec2 picture = FitPortrait(_drawable);
        // Centres the picture: 405x720 in a drawable of 1280x720 starts at x = 437, leaving bars
        // at the sides.
        _origin = (_drawable - picture) / 2;
        Display::SetResolution(picture);
    }

    /// From fractions of the window, measured from its top left.
    Vec2 ToScreen(Vec2 fractions) const
    {
        // Flips y, as the screen's origin is at the bottom left, and subtracts the bars. With that
        // same picture the window's middle becomes pixel (203, 360), or (0.50, 0.5) of the screen.
        // Points on the bars are not clamped and fall outside the screen.
        const Vec2 pixels = Vec2(fractions.x, 1 - fractions.y) * Vec2(_drawable) - Vec2(_origin);
        return pixels / Vec2(Display::Resolution()) * Screen::Size();
    }

    Vec2 MouseToScreen(int x, int y) const
    {
        glm::ivec2 size(1);
        SDL_GetWindowSize(_surface.Handle(), &size.x, &size.y);
        // Mouse positions come in window units, so dividing by the window's size rather than the
        // drawable's makes the result independent of DPI. The added half aims at the middle of a
        // unit.
        return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
    }

    void Handle(const SDL_Event& event, Application& application)
    {
        switch (event.type) {
            case SDL_QUIT: application.RequestQuit(); break;
            case SDL_WINDOWEVENT: HandleWindow(event.window, application); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, as a finger exists only
                // between press and release.
                if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
                    TouchFeed::Move(kMouseFinger, MouseToScreen(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEWHEEL: TouchFeed::TurnWheel(event.wheel.preciseY); break;
            case SDL_TEXTINPUT: KeyFeed::Type(event.text.text); break;
            case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(event.tfinger); break;
            case SDL_JOYDEVICEADDED:
            case SDL_JOYDEVICEREMOVED: _device.FindMotors(); break;
            default: break;
        }
    }

    void HandleKey(const SDL_Keysym& pressed)
    {
        // Only editing keys are handled here; characters arrive separately as SDL_TEXTINPUT.
        for (const auto& [code, key] : kEditingKeys) {
            if (pressed.sym == code) {
                KeyFeed::Press(key);
            }
        }
        if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0) {
            KeyFeed::Type(_device.Clipboard());
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) const
    {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        if (event.state == SDL_PRESSED) {
            TouchFeed::Press(kMouseFinger, MouseToScreen(event.x, event.y));
        } else {
            TouchFeed::Release(kMouseFinger);
        }
    }

    void HandleFinger(const SDL_TouchFingerEvent& event) const
    {
        // A touchpad reports fingers too, but it already moves the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
            return;
        }
        switch (event.type) {
            case SDL_FINGERDOWN: TouchFeed::Press(event.fingerId, ToScreen({event.x, event.y})); break;
            case SDL_FINGERMOTION: TouchFeed::Move(event.fingerId, ToScreen({event.x, event.y})); break;
            // Handle passes on just three event types, so what remains here is SDL_FINGERUP.
            default: TouchFeed::Release(event.fingerId); break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event, Application& application)
    {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The release may go to another window, so open touches are ended now, before the
                // application learns that it lost focus.
                TouchFeed::CancelAll();
                application.SetFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true, application); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(false, application); break;
            default: break;
        }
    }

    void SetMinimised(bool isMinimised, Application& application)
    {
        // Acts only on a change. SDL also reports a restore after a maximised window, which must
        // not cause a Resume without a Pause before it.
        if (std::exchange(_isMinimised, isMinimised) != isMinimised) {
            isMinimised ? application.Pause() : application.Resume();
        }
    }

    // Members are built in this order and destroyed in reverse: SDL's video comes before the
    // surface, and the renderer comes after the surface that provides its GL context.
    sdl::Video _video{sdl::Video::Kind::Desktop};
    sdl::GlSurface _surface;
    sdl::DesktopDevice _device;
    Renderer _renderer;
    glm::ivec2 _drawable{1};
    glm::ivec2 _origin{0};
    bool _isMinimised = false;
};

Window::Window(const std::string& title) : _backend(std::make_unique<Backend>(title)) {}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon)
{
    _backend->SetIcon(icon);
}

void Window::Run(Application& application)
{
    _backend->Run(application);
}

}  // namespace engine
