#include "game/testing/problems.h"

#include <sstream>

namespace game {

std::string UnexpectedProblems(const engine::LogCapture& logs)
{
    std::istringstream lines(logs.Problems());
    std::string unexpected;
    for (std::string line; std::getline(lines, line);) {
        // The level tracker says this of every restart, which is a level's start without an end before it.
        if (line != "FPS_TRACK_ALREADY_RUNNING!") {
            unexpected += line + '\n';
        }
    }
    return unexpected;
}

}  // namespace game
