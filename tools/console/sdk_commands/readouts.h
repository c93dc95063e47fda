#pragma once

namespace console::Debugging {

/// Each turns its box in the top right corner on or off.
void ToggleFPSCounter();
void TimeScale();

}  // namespace console::Debugging
