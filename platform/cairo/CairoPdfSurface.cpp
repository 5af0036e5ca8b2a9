// One page of a PDF document made by cairo in memory.
#include "platform/cairo/CairoPdfSurface.h"

#include "platform/cairo/CairoDeviceContext.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <new>

namespace velmar::platform {

namespace {

// No exception may pass through cairo: a text that cannot grow is cairo's lack of memory.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

bool CairoPdfSurface::PaintPage(const PdfPageSetup& setup, const std::function<void(DeviceContext& dc)>& draw,
                                std::string& pdf) {
    std::string bytes;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, setup.width, setup.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, setup.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, setup.creator.c_str());
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, setup.pointsPerUnit, setup.pointsPerUnit);
    // A configuration of the document's own, released with it (Fontconfig's default one would
    // stay for the whole process).
    FcConfig* fonts = FcInitLoadConfigAndFonts();
    bool outOfMemory = false;
    try {
        CairoDeviceContext dc(cr, fonts);
        draw(dc);
    } catch (const std::bad_alloc&) { // reported below, once cairo is done with
        outOfMemory = true;
    }
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (fonts)
        FcConfigDestroy(fonts);
    if (outOfMemory || drawn == CAIRO_STATUS_NO_MEMORY || finished == CAIRO_STATUS_NO_MEMORY)
        throw std::bad_alloc(); // the command reports it as any other lack of memory
    if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS || bytes.empty())
        return false;
    pdf = std::move(bytes);
    return true;
}

void InstallCairoPdfSurface() {
    static CairoPdfSurface surface;
    SetPdfSurface(&surface);
}

} // namespace velmar::platform
