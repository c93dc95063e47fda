#pragma once

#include <functional>
#include <vector>

#include "engine/ui/image.h"

namespace services {

/// The moving picture of a full-screen advert: heaven above, hell below, and the game's name between them.
class AdvertStage {
public:
    /// Builds it below the parent, which it fills.
    AdvertStage(engine::Node& parent, const std::string& slogan);

    /// Poses everything as it is this long into the advert.
    void ShowAt(float seconds) const;

private:
    using Motion = std::function<void(engine::Node& node, float seconds)>;

    engine::Node& AddMoving(engine::Node& node, Motion motion);
    void AddHell(engine::Node& parent);
    void AddHeaven(engine::Node& parent);
    void AddTitle(engine::Node& parent, const std::string& slogan);
    void AddRays(engine::Node& parent, engine::Color tint);
    void AddFigure(engine::Node& parent, engine::Sprite body, const engine::Sprite& wing, engine::Vec2 at, float delay);
    void AddTreasure(engine::Node& parent, const engine::Sprite& treasure, const std::vector<engine::Vec3>& places);

    std::vector<std::pair<engine::Ref<engine::Node>, Motion>> _motions;
};

/// Makes the small tag that says that something is an advert.
void AddAdvertTag(engine::Node& parent, const engine::Placement& placement);
/// The lettering of the game's name.
engine::TextStyle LogoStyle(float size);

}  // namespace services
