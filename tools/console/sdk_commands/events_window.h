#pragma once

namespace console::Debugging {

/// Opens a window that lists each analytics event from now on, newest first. Does nothing while it is open.
void ShowAnalyticEvents();

}  // namespace console::Debugging
