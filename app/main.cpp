#include <random>

#include "app/command_line.h"
#include "app/icon.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/paint_ahead.h"
#include "engine/scene/application.h"
#include "game/art/ui/text_styles.h"

namespace {

constexpr int kIconSide = 128;

int Play(const app::LaunchOptions& options)
{
    const engine::SystemClock clock;
    engine::Application application(clock, std::random_device()());
    app::Prepare(options);
    game::art::ui::UseGameFonts();
    // Booted before the window is opened, so that the first scene's pictures are painted while the graphics driver
    // loads, which takes the larger part of opening it. Should there be no window, that alone is said.
    engine::HeldPrinting bootLines;
    engine::PaintAhead::TurnOn();
    app::Boot(application);

    engine::Window window("Tesmir");
    bootLines.Release();
    window.SetIcon(app::PaintIcon(kIconSide));
    window.Run(application);
    return app::ExitStatus();
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App line("An endless run of heaven-and-hell mini-games.", "tesmir");
    app::LaunchOptions options;
    app::DescribeLaunchOptions(line, options);
    line.set_version_flag("--version", "Tesmir " + engine::Device::Info().ApplicationVersion);

    return app::RunProgram(line, argc, argv, [&] { return Play(options); });
}
