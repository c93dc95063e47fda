/*
 * Turns the command line into one run of the game and its outcome into an exit status. The options
 * are bound by reference to variables in main, which are filled while the line is parsed and read
 * by the body handed to RunProgram. That body either prints a list of names or plays a session,
 * which reports back through an event as each level ends.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "app/catalogue.h"
#include "app/command_line.h"
#include "tools/playtest/prototypes.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

constexpr int kLargestSide = 8192;

// Throws CLI11's own validation error, so a bad size is reported like any other bad option.
glm::ivec2 ParseSize(const std::string& text)
{
    glm::ivec2 size{0};
    int length = 0;
    // The width of five digits keeps a long number from overflowing an int. %n is not counted in
    // the result, and stores how much was read, so trailing text fails: "540x960px" reads 7
    // characters of 9.
    const bool parsed =
        std::sscanf(text.c_str(), "%5dx%5d%n", &size.x, &size.y, &length) == 2 && length == std::ssize(text);
    if (!parsed || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
        throw CLI::ValidationError("--size", "expected a width and a height, such as 540x960");
    }
    return size;
}

// The options must outlive the parsing, since the callbacks write to them after this has returned.
void DescribeOptions(CLI::App& line, Options& options)
{
    const std::map<std::string, PlayerKind> players{{"win", PlayerKind::Win},
                                                    {"lose", PlayerKind::Lose},
                                                    {"random", PlayerKind::Random},
                                                    {"idle", PlayerKind::Idle}};

    app::DescribeLaunchOptions(line, options.Launch);
    // The emptied description keeps the list of ids out of the help text.
    CLI::Option* level = line.add_option("--level", options.Level, "Make this id the whole level order")
                             ->check(CLI::IsMember(app::LevelIds()).description(""));
    // Staging a prototype overwrites the level, so a level given as well would be lost.
    line.add_option("--prototype", options.Prototype, "Play this prototype in place of the level order")
        ->check(CLI::IsMember(PrototypeNames()).description(""))
        ->excludes(level);
    line.add_option("--levels", options.Levels, "Stop after this many finished levels (default 1)")
        ->check(CLI::PositiveNumber);
    line.add_option("--seconds", options.Seconds, "Stop after this many seconds of play")->check(CLI::PositiveNumber);
    // The map is captured by copy, because the callback runs when this function's locals are gone.
    line.add_option_function<std::string>(
            "--player", [&options, players](const std::string& name) { options.Player = players.at(name); },
            "Who plays (default win)")
        ->check(CLI::IsMember(players));
    line.add_option("--seed", options.Seed, "The seed of the run (default 1)");
    line.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.Size = ParseSize(text); },
        "WxH of the screen (default 540x960)");
    line.add_option("--shots", options.ShotsFolder, "Draw, and save a PNG in this folder each second of play");
    line.add_flag("--bench", options.Bench,
                  "Draw every frame, and report what each level costs, also one that the seconds cut short");
    line.add_flag("--hud-band", options.HudBand, "Report the models of each level seen in the HUD's top band");
}

int Run(const Options& options)
{
    Session session(options);
    session.LevelFinished.Add([](const LevelReport& report) {
        std::puts(report.ToJson().c_str());
        // Into a pipe, stdout is buffered in blocks; flushing lets a reader see each level as it
        // ends.
        std::fflush(stdout);
    });

    // With only --seconds 30 this stays empty, so the count of levels sets no limit; with neither
    // option it is 1.
    const std::optional<int> levels = options.Levels || options.Seconds ? options.Levels : 1;
    const bool inTime = session.Play(options.Player, levels, options.Seconds);
    if (!inTime) {
        engine::Log::Error("A level was not finished within {} seconds", Session::kLevelTimeLimit);
    }
    // Quits before the status and the exceptions are read, so that both cover the shutdown too.
    session.Quit();
    const bool isSaved = app::ExitStatus() == EXIT_SUCCESS;
    return inTime && isSaved && session.ExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int List(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        std::puts(name.c_str());
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv)
{
    CLI::App line("Plays Tesmir with no display, and prints a line of JSON for each finished level.",
                  "tesmir-playtest");
    playtest::Options options;
    bool listsLevels = false;
    bool listsPrototypes = false;
    line.add_flag("--list", listsLevels, "Print the ids of the levels that exist");
    line.add_flag("--list-prototypes", listsPrototypes, "Print the names of the pieces that no mini-game type selects");
    playtest::DescribeOptions(line, options);

    return app::RunProgram(line, argc, argv, [&] {
        // Listing returns before a session is made, so the game is not booted. If both flags are
        // given, the levels win.
        if (listsLevels || listsPrototypes) {
            return playtest::List(listsLevels ? app::LevelIds() : playtest::PrototypeNames());
        }
        return playtest::Run(options);
    });
}
