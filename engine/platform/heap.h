#pragma once

namespace engine {

/// Tunes the heap for drawing with a software rasteriser, which frees and allocates megabytes in every frame. Freed
/// memory is kept for reuse rather than given back at once, so call ReturnFreeMemory where much has just been let go.
void KeepHeapWarm();

/// Gives the pages of freed heap memory back to the system, wherever in the heap they lie. It takes a few
/// milliseconds and makes the next frames fault those pages in again, so it belongs where a scene is replaced, or
/// seconds apart.
void ReturnFreeMemory();

}  // namespace engine
