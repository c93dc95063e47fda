#include <random>

#include "app/command_line.h"
#include "app/icon.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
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

    engine::Window window("Tesmir");
    window.SetIcon(app::PaintIcon(kIconSide));
    app::Boot(application);
    window.Run(application);
    return EXIT_SUCCESS;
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
