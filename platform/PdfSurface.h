// A PDF document of one page that a drawing is painted onto: the page size, the document's
// title and creator, and a device context for the page. Qt's PDF writer implements it.
#pragma once

#include <functional>
#include <string>

namespace velmar::platform {

class DeviceContext;

struct PdfPageSetup {
    // The page in points.
    double width = 0;
    double height = 0;
    // Points per unit of the device context: 1/20 for the metafile rendering's units.
    double pointsPerUnit = 1.0 / 20;
    std::string title;   // UTF-8
    std::string creator; // UTF-8
};

class PdfSurface {
public:
    virtual ~PdfSurface() = default;
    // Makes the document in pdf; draw receives the page's context, whose units count from the
    // top-left corner of the page, y downwards. False when no document could be made;
    // std::bad_alloc when memory ran out.
    virtual bool PaintPage(const PdfPageSetup& setup, const std::function<void(DeviceContext& dc)>& draw,
                           std::string& pdf) = 0;
};

// The surface in use; without one installed none (nothing is made).
PdfSurface& CurrentPdfSurface();
// Installs a surface (not owned); null restores the missing one.
void SetPdfSurface(PdfSurface* surface);

} // namespace velmar::platform
