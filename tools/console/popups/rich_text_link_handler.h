#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace console {

/// Opens the web address that is tapped in the rich label on its node.
class RichTextLinkHandler : public engine::Component, public engine::IPressHandler {
public:
    void OnPointerClick(const engine::PointerEvent& pointer) override;
};

}  // namespace console
