/*
 * Looks up the link under the tap in the label on the same node and opens it; a tap beside any
 * link does nothing.
 */
#include "tools/console/popups/rich_text_link_handler.h"

#include "engine/platform/device.h"
#include "engine/ui/rich_label.h"

namespace console {

void RichTextLinkHandler::OnPointerClick(const engine::PointerEvent& pointer)
{
    if (const std::string link = Node().Get<engine::RichLabel>().LinkAt(pointer.Position); !link.empty()) {
        engine::Device::Current().OpenLink(link);
    }
}

}  // namespace console
