#pragma once

#include "engine/render/bitmap.h"

namespace engine {

struct TextureAsset;

/// Paints pictures on worker threads from the moment their handles are made, so that the frame which first draws one
/// seldom has to wait for it. It is off until something is going to draw, since a run that draws nothing paints
/// nothing. A picture comes out the same whichever thread paints it and whenever: only its recipe and the texel
/// density that it was asked for go into it.
class PaintAhead {
public:
    /// From now on, pictures are painted as soon as their handles are made. Main thread.
    static void TurnOn();
    static bool IsOn();

    /// Starts painting the picture for the present texel density, unless it has been started before. Main thread.
    static void Start(TextureAsset& asset);

    /// Lets go of the pictures painted ahead that no frame has taken for a while. Main thread, once a frame.
    static void EndFrame();

    /// The picture painted for this density: the one painted ahead, waited for if it is still being painted, or else
    /// one painted now on this thread. A recipe's failure comes out here. Any thread, while the application lives.
    static Bitmap Take(TextureAsset& asset, float density);
};

}  // namespace engine
