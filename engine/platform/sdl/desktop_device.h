#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/device.h"

namespace engine::sdl {

/// The desktop's clipboard and browser, and the motors of a game controller if one is plugged in.
class DesktopDevice final : public Device {
public:
    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;
    void Rumble(float intensity, float sharpness, float seconds) override;
    void StopRumble() override;

    /// Looks for something that can rumble; call it whenever a controller comes or goes.
    void FindMotors();

protected:
    bool OpenInBrowser(const std::string& url) override;

private:
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> _motors{nullptr, SDL_JoystickClose};
};

}  // namespace engine::sdl
