// A metafile recorded in memory: the drawing calls of DeviceContext become metafile records, and
// the finished metafile is handed back as bytes for the caller to write. Logical units are mapped
// to the pixels of a 96-dpi reference screen; bounds and frame follow from what was drawn.
#pragma once

#include "platform/DeviceContext.h"

#include <memory>
#include <string>
#include <string_view>

namespace velmar::platform {

class MetafileContext : public DeviceContext {
public:
    // Anisotropic mapping: window extents (logical units) correspond to viewport extents (pixels).
    virtual void SetAnisotropicMapping(int windowX, int windowY, int viewportX, int viewportY) = 0;
    // Text output starts at its reference point on the baseline.
    virtual void SetTextAlignLeftBaseline() = 0;
    virtual void SetTransparentBackground() = 0;
    // Selects the stock black pen, white brush and fixed-pitch font, deleting the objects selected.
    virtual void SelectStockObjects() = 0;
    // Completes the metafile; out receives its bytes. False when it could not be built.
    virtual bool Finish(std::string& out) = 0;
};

// Makes a metafile with the description (its UTF-16 units as given, terminating zeros included).
using MetafileMaker = std::unique_ptr<MetafileContext> (*)(std::u16string_view description);

// A new metafile from the installed maker; null when none is installed.
std::unique_ptr<MetafileContext> CreateMetafile(std::u16string_view description);
// Installs the maker (the entry points install the EMF device); null removes it.
void SetMetafileMaker(MetafileMaker maker);

} // namespace velmar::platform
