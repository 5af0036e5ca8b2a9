// A canvas without a backdrop for smooth drag feedback.
#include "platform/CanvasWindow.h"

#include "platform/DeviceContext.h"

namespace velmar::platform {

std::unique_ptr<DeviceContext> CanvasWindow::OpenOverBackdrop() {
    return nullptr;
}

} // namespace velmar::platform
