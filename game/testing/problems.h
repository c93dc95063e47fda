#pragma once

#include <string>

#include "engine/testing/log_capture.h"

namespace game {

/// The errors and exceptions of a run, one a line, less those that the game logs in ordinary play.
std::string UnexpectedProblems(const engine::LogCapture& logs);

}  // namespace game
