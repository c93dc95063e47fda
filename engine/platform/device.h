#pragma once

#include <string>

namespace engine {

/// What the program and the machine it runs on are.
struct DeviceInfo {
    /// The program's id, its version and its build.
    std::string ApplicationId;
    std::string ApplicationVersion;
    int BuildNumber = 1;
    /// The machine's model and system.
    std::string Model;
    std::string OperatingSystem;
    /// Two lower-case letters.
    std::string Language;
    /// The machine's memory, and the number of processors that it has.
    int MemoryMegabytes = 0;
    int ProcessorCount = 0;
};

/// The machine's own services. This base is the one of a run without a window: it keeps a clipboard of its own, opens
/// nothing and does not shake. The window installs the real one, and a test its own.
class Device {
public:
    virtual ~Device() = default;

    /// The device in use: the installed one, or this base.
    static Device& Current();
    /// Uses this device until the application ends, which it must outlive.
    static void Install(Device& device);
    static const DeviceInfo& Info();

    /// Opens an http or https address in the browser, never through a shell. Anything else is logged and refused.
    bool OpenLink(const std::string& url);

    /// The text on the clipboard, and putting text there.
    virtual std::string Clipboard() { return _clipboard; }
    virtual void SetClipboard(const std::string& text) { _clipboard = text; }

    /// Intensity and sharpness run from 0 to 1. A new call replaces the one under way.
    virtual void Rumble(float /*intensity*/, float /*sharpness*/, float /*seconds*/) {}
    virtual void StopRumble() {}

    /// Always true while the settings name no server, since the game then needs no network.
    virtual bool IsOnline();

protected:
    virtual bool OpenInBrowser(const std::string& /*url*/) { return false; }

private:
    std::string _clipboard;
};

}  // namespace engine
