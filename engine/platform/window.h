#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Application;

/// The desktop window: resizable, high-DPI and always portrait. It feeds touches, focus and pause to the running
/// application, installs the real Device, and draws. Make it after the application and destroy it first.
class Window {
public:
    /// Throws std::runtime_error, with a line fit for the user, when there is no display or no GL.
    explicit Window(const std::string& title);
    ~Window();

    /// The picture that the desktop shows for the window.
    void SetIcon(const Bitmap& icon);
    /// Runs frames until the window is closed, SIGINT or SIGTERM arrives or the application asks; then quits it.
    void Run(Application& application);

private:
    class Backend;
    std::unique_ptr<Backend> _backend;
};

/// A GL context that needs no display, for pictures and measurements. Make a Renderer after it.
class OffscreenContext {
public:
    /// Also sets Screen::Resolution. Throws std::runtime_error when there is no GL.
    explicit OffscreenContext(glm::ivec2 size);
    ~OffscreenContext();

    /// Waits until everything asked for has been drawn.
    void Finish();

private:
    class Backend;
    std::unique_ptr<Backend> _backend;
};

}  // namespace engine
