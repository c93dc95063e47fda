#pragma once

#include "engine/render/bitmap.h"

namespace app {

/// The game's icon: a face that is half angel and half imp.
engine::Bitmap PaintIcon(int side);

}  // namespace app
