// The installed PDF surface and the missing default.
#include "platform/PdfSurface.h"

namespace velmar::platform {

namespace {

// Routes PDF output to the surface last installed, or to a static one that fails while the pointer
// is null.
class MissingPdfSurface : public PdfSurface {
public:
    bool PaintPage(const PdfPageSetup&, const std::function<void(DeviceContext&)>&, std::string&) override {
        // Neither calls draw nor touches the output string, so callers must go by the result.
        return false;
    }
};

PdfSurface*& Installed() {
    static PdfSurface* installed = nullptr;
    return installed;
}

} // namespace

PdfSurface& CurrentPdfSurface() {
    static MissingPdfSurface missing;
    PdfSurface* installed = Installed();
    return installed ? *installed : missing;
}

void SetPdfSurface(PdfSurface* surface) {
    Installed() = surface;
}

} // namespace velmar::platform
