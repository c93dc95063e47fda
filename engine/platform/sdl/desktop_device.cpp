#include "engine/platform/sdl/desktop_device.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/core/math.h"

namespace engine::sdl {

std::string DesktopDevice::Clipboard()
{
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::Rumble(float intensity, float sharpness, float seconds)
{
    if (!_motors) {
        return;
    }
    // The heavy motor thuds and the light one buzzes. To SDL, no duration would mean for ever.
    const auto strength = [intensity](float share) {
        return static_cast<Uint16>(Clamp01(intensity) * Clamp01(share) * SDL_MAX_UINT16);
    };
    SDL_JoystickRumble(_motors.get(), strength(1 - sharpness), strength(sharpness),
                       static_cast<Uint32>(std::max(RoundToInt(seconds * 1000), 1)));
}

void DesktopDevice::StopRumble()
{
    Rumble(0, 0, 0);
}

void DesktopDevice::FindMotors()
{
    _motors.reset();
    for (int index = 0; index < SDL_NumJoysticks() && !_motors; ++index) {
        _motors.reset(SDL_JoystickOpen(index));
        if (_motors && SDL_JoystickHasRumble(_motors.get()) == SDL_FALSE) {
            _motors.reset();
        }
    }
}

namespace {

/// Whether a program of this name is on the search path.
bool IsOnPath(std::string_view program)
{
    const char* path = std::getenv("PATH");
    for (std::string_view rest = path != nullptr ? path : ""; !rest.empty();) {
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        const std::string candidate = std::string(rest.substr(0, colon)) + "/" + std::string(program);
        if (colon > 0 && access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return false;
}

}  // namespace

bool DesktopDevice::OpenInBrowser(const std::string& url)
{
    // On Linux the library hands the address to the desktop's opener from a child process, and reports success
    // whether or not that opener exists.
    constexpr std::string_view kOpener = "xdg-open";
    return IsOnPath(kOpener) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine::sdl
