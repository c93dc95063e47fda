#pragma once

#include <functional>

#include "engine/motion/routine.h"

namespace console {

/// Makes a new routine at each call.
using RoutineFactory = std::function<engine::Routine()>;

/// The console's canvas lies above the game and its banner; what the console opens lies above that.
inline constexpr int kConsoleOrder = 32766;

/// Owns the console's node: the routines that run on it and, on a test device, the corner button and the panels.
class InGameConsoleViewManager {
public:
    /// What the corner button cycles through.
    enum class ActivePanelTypes { None, Logs, Commands };

    /// Makes the node, which from then on starts the routines that are queued.
    static void StartRunners();
    /// Has the view built on the main thread.
    static void Initialize();

    // Any thread may call these.
    static void StartRoutineOnMain(RoutineFactory factory);
    /// For the rest of the run: waits until the condition holds, then runs a new routine to its end.
    static void StartLoopedRoutineOnMain(std::function<bool()> condition, RoutineFactory factory);
};

}  // namespace console
