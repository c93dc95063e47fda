#include "sdk/integrations/diagnostics/anr_detector.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace sdk {

void ANRDetector::Init()
{
    engine::SceneRoot().AddChild("ANRDetector").Add<ANRDetector>();
}

void ANRDetector::OnStart()
{
    _detector.emplace().Start();
    engine::Log::Info("ANRDetector created!");
}

}  // namespace sdk
