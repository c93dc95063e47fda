/*
 * Registers each ad unit with the current in-scene service whenever it is enabled.
 */
#include "services/in_scene_adverts.h"

namespace services {

void InSceneAdUnit::OnEnable()
{
    InSceneAdverts::Current().Register(*this);
}

}  // namespace services
