#pragma once

#include <list>

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/collision_filter.h"

namespace engine {

/// How much of this step the body may travel before one of its solids would run into another that it does not yet
/// touch: 1 if nothing is in the way, or if it moves too little to pass through anything. Only convex solids are swept
/// and met, and the others stand where the step found them.
float ShareBeforeImpact(const BodyProxy& body, const std::list<ColliderProxy>& colliders,
                        const CollisionFilter& filter);

}  // namespace engine
