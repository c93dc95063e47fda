#pragma once

#include "engine/scene/node.h"

namespace services {

/// Makes the house banner along the bottom of the screen. It takes no touches.
engine::Node& AddBannerAdvert();

}  // namespace services
