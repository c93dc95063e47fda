#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "services/service.h"

namespace services {

/// A place in the 3D scene for a poster: one unit wide and high, sized by its node's scale.
class InSceneAdUnit : public engine::Component {
protected:
    void OnEnable() override;
};

/// What the in-scene advert service is started with. An empty text is unknown.
struct InSceneAdConfig {
    std::string ApiKey;
    bool IsMobile = true;
    bool RestrictsUserData = false;
    std::string AgeSegment;
    std::string Gender;
};

/// The service that fills the scene's ad units.
class InSceneAdverts : public Service<InSceneAdverts> {
public:
    /// Hangs a poster for the game itself in each unit that the main camera has in front of it.
    static InSceneAdverts& Local();

    /// In the sandbox the units show a test card. A change counts from the next Start.
    virtual void SetSandbox(bool sandbox) = 0;
    virtual bool IsSandbox() const = 0;
    virtual void SetMainCamera(engine::Ref<engine::Camera> camera) = 0;

    virtual void Start(const InSceneAdConfig& config) = 0;
    /// Empties the units and forgets them: only those made after the next Start are filled.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;

    /// A unit calls this when it becomes active.
    virtual void Register(InSceneAdUnit& unit) = 0;
};

}  // namespace services
