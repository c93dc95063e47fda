#pragma once

#include "engine/ui/image.h"

namespace sdk {

/// The solid strip behind the banner, which also measures how high the banner is.
class BannerBox : public engine::Component {
public:
    /// Notes the screen's height at start-up, and binds the key that answers the banner's height: -1 until it is shown.
    static void BindHeight();

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::Node> _strip;
};

}  // namespace sdk
