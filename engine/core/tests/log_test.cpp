/*
 * Tests logging under stress: many threads at once, a listener that throws, and output that is
 * held back. LogCapture counts the entries that were logged, while the printing test reads
 * standard error itself.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

TEST(Log, LosesNothingWhileThreadsWriteAndListenersComeAndGo)
{
    constexpr int kThreads = 8;
    constexpr int kEach = 100;
    const LogCapture logs;
    {
        // The threads join when this vector goes out of scope, so the count below is taken after
        // the last line is written.
        std::vector<std::jthread> writers;
        for (int thread = 0; thread < kThreads; ++thread) {
            writers.emplace_back([] {
                for (int i = 0; i < kEach; ++i) {
                    // Comes and goes with each line, so the listeners change while other threads
                    // are logging.
                    const LogCapture passing;
                    Log::Info("line {}", i);
                }
            });
        }
    }
    EXPECT_EQ(logs.Count(LogType::Log), kThreads * kEach);
}

TEST(Log, SurvivesAListenerThatFailsOnEveryEntry)
{
    const LogCapture logs;
    const LogListener broken([](const LogEntry&) { throw std::runtime_error("broken"); });

    Log::Warning("hello");

    EXPECT_EQ(logs.Count(LogType::Warning, "hello"), 1);
    // The listener's own failure becomes one entry. It fails on that one as well, yet this must
    // not be reported again.
    EXPECT_EQ(logs.Count(LogType::Exception, "broken"), 1);
}

TEST(Log, HeldPrintingPrintsItsLinesInOrderWhenReleasedAndNothingWhenNot)
{
    const auto printed = [](bool releases) {
        testing::internal::CaptureStderr();
        {
            // Holds lines back until Release. If it goes out of scope unreleased, they are
            // dropped, and later lines print as usual.
            HeldPrinting held;
            PrintToStandardError({LogType::Log, "first"});
            PrintToStandardError({LogType::Warning, "second"});
            if (releases) {
                held.Release();
                // Printed after the release but while `held` still exists, so it must follow the
                // two held lines.
                PrintToStandardError({LogType::Log, "third"});
            }
        }
        PrintToStandardError({LogType::Error, "after"});
        return testing::internal::GetCapturedStderr();
    };

    EXPECT_EQ(printed(true), "[info] first\n[warning] second\n[info] third\n[error] after\n");
    EXPECT_EQ(printed(false), "[error] after\n");
}

}  // namespace
}  // namespace engine
