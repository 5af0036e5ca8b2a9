// The PDF surface on cairo's PDF writer: texts as text with their fonts embedded as tagged
// subsets and a Unicode map, strokes at their widths in points.
#pragma once

#include "platform/PdfSurface.h"

namespace velmar::platform {

class CairoPdfSurface : public PdfSurface {
public:
    bool PaintPage(const PdfPageSetup& setup, const std::function<void(DeviceContext& dc)>& draw,
                   std::string& pdf) override;
};

// Installs one CairoPdfSurface for the process (the entry points call this once).
void InstallCairoPdfSurface();

} // namespace velmar::platform
