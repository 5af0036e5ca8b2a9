// The metafile export: mapping, framing and the file write around the device rendering.
#include "output/EmfExport.h"

#include "model/Document.h"
#include "nativeformat/NativeFile.h"
#include "output/DeviceRenderer.h"
#include "output/ExportName.h"
#include "output/RenderState.h"
#include "platform/Files.h"
#include "platform/MetafileContext.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"

#include <string>

namespace velmar {

namespace {

// The application name and two terminating zeros, no picture title.
constexpr std::u16string_view kDescription{u"Velmar\0\0", 8};

// 15 logical units make one reference pixel: 4/3 pixels a point, true size at 96 dpi.
constexpr int kWindowExtent = 15;
constexpr int kViewportExtent = 1;

} // namespace

RememberedExportName& TheEmfExportName() {
    static RememberedExportName name;
    return name;
}

String EmfExportName(const Document& document) {
    return TheEmfExportName().Propose(document.FileName, "emf", "Grafik.emf");
}

Matrix EmfMatrix(const Rect& b) {
    const double u = LogicalUnitsPerPoint;
    return Matrix{u, 0, 0, -u, u - u * b.left, u * b.top + u};
}

void RenderEmf(Document& document, platform::MetafileContext& dc) {
    Rect bounds = kEmptyBounds;
    document.GetBounds(bounds, true);
    const bool empty = bounds.left > bounds.right || bounds.bottom > bounds.top;
    DeviceRenderer renderer(dc);
    dc.SetAnisotropicMapping(kWindowExtent, kWindowExtent, kViewportExtent, kViewportExtent);
    dc.SetTextAlignLeftBaseline();
    dc.SetTransparentBackground();
    // A drawing without extent draws nothing, and its bounds must not reach the coordinates.
    if (!empty)
        renderer.Render(document, EmfMatrix(bounds));
    dc.SelectStockObjects();
}

bool ExportEmfFile(Document& document, const String& chosenName) {
    const String path = AddDefaultExtension(chosenName.CStr(), ".emf");
    return WriteEmfFile(document, path.CStr());
}

bool WriteEmfFile(Document& document, const char* path) {
    std::unique_ptr<platform::MetafileContext> dc = platform::CreateMetafile(kDescription);
    std::string bytes;
    if (!dc) {
        ShowMessage("%s konnte nicht zum Schreiben geöffnet werden.", path);
        return false;
    }
    RenderEmf(document, *dc);
    platform::WriteResult written{platform::WriteFailure::Unwritable, 0};
    if (dc->Finish(bytes))
        written = platform::WriteWholeFile(path, bytes);
    if (!written)
        platform::ReportWriteFailure(path, written, "%s konnte nicht zum Schreiben geöffnet werden.");
    return static_cast<bool>(written);
}

} // namespace velmar
