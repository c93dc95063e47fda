#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>

#include "app/boot.h"
#include "engine/core/log.h"

// What the game and the test driver share of their `main`. Inline, so that the parser is compiled into nothing else.
namespace app {

/// The exit status for a command line or a settings file that cannot be used.
inline constexpr int kExitBadInput = 2;

inline void DescribeLaunchOptions(CLI::App& line, LaunchOptions& options)
{
    line.add_option("--data-dir", options.DataFolder, "The folder of the saved game");
    line.add_option("--settings", options.SettingsFile, "The settings file (default: settings.json in that folder)");
}

/// Parses the command line and runs the program with the log on standard error. A failure becomes one line and a
/// status.
inline int RunProgram(CLI::App& line, int argc, char** argv, const std::function<int()>& program)
{
    const auto fail = [&](const std::exception& failure, int status) {
        std::fprintf(stderr, "%s: %s\n", line.get_name().c_str(), failure.what());
        return status;
    };
    try {
        line.parse(argc, argv);
        const engine::LogListener printer(engine::PrintToStandardError);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        return line.exit(helpOrVersion);
    } catch (const CLI::ParseError& failure) {
        return fail(failure, kExitBadInput);
    } catch (const SettingsError& failure) {
        return fail(failure, kExitBadInput);
    } catch (const std::exception& failure) {
        return fail(failure, EXIT_FAILURE);
    }
}

}  // namespace app
