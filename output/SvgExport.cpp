// The SVG file frame and the export command's file handling.
#include "output/SvgExport.h"

#include "model/Document.h"
#include "nativeformat/NativeFile.h"
#include "output/ExportName.h"
#include "output/SvgFormat.h"
#include "output/SvgWriter.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"

#include <algorithm>
#include <string>

namespace velmar {

namespace {

// Builds the whole SVG text in memory and then writes it to a file in one call. ExportSvgFile
// completes the chosen name and passes it to WriteSvgFile, which gets the text from BuildSvg and
// its SvgWriter. The proposed name comes from a single object that lasts for the whole run.
void AppendSize(String& out, const char* name, double value) {
    out.Append(" ");
    out.Append(name);
    out.Append("=\"");
    AppendSvgNumber(out, value);
    out.Append("\"");
}

} // namespace

void SvgWriter::WriteDocument(Document& document) {
    String& out = out_;
    // Room for an ordinary drawing at once, and for a large one without regrowing it step by step.
    const u64 estimate = u64{document.CountObjects()} * 256;
    // Clamped before the cast, so the 64-bit estimate cannot wrap in u32: 100 objects give 25600
    // and reserve 100000, 1000 objects reserve 256000.
    out.Reserve(static_cast<u32>(std::clamp<u64>(estimate, 100000, 1u << 30)));
    Rect bounds = kEmptyBounds;
    document.GetBounds(bounds, true);
    bounds = ClampedExtent(bounds); // a far object must not make the page infinite
    if (bounds.left > bounds.right || bounds.bottom > bounds.top)
        bounds = Rect{0, 1, 1, 0}; // an empty drawing: one point square, as readers refuse no size
    // Moves the top left corner of the bounds to the origin and turns y downwards: with left 50
    // and top 700, the point (60, 690) becomes (10, 10).
    const Matrix e{1, 0, 0, -1, -bounds.left, bounds.top};

    out.Append("<?xml version=\"1.0\"?>\r\n");
    out.Append("<!DOCTYPE svg>\r\n");
    out.Append("<svg xmlns=\"http://www.w3.org/2000/svg\"");
    out.Append(" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"");
    // Slightly more than the 1.333333 of the g element below, so the page is never smaller than
    // the scaled drawing: 300 points give 402 against 400.
    AppendSize(out, "width", (bounds.right - bounds.left) * 1.34);
    AppendSize(out, "height", (bounds.top - bounds.bottom) * 1.34);
    out.Append(">\r\n");
    out.Append("<desc>SVG-Datei von Velmar. Wenn SVG halb so kompliziert waere, waere es doppel so "
               "verbreitet.</desc>\r\n");
    out.Append("<g transform=\"scale(1.333333)\">");
    out.Append("\t<!-- Pixel zu Punkt skalieren, der Wert 1.333333 (96/72) kann bei Bedarf angepasst "
               "werden -->\r\n");
    // Coordinates are written in points, as the enclosing g element does the scaling.
    Write(document, e, 1);
    out.Append("</g>\r\n");
    out.Append("</svg>");
}

void BuildSvg(Document& document, String& out) {
    SvgWriter(out).WriteDocument(document);
}

RememberedExportName& TheSvgExportName() {
    static RememberedExportName name;
    return name;
}

String SvgExportName(const Document& document) {
    return TheSvgExportName().Propose(document.FileName, "svg", "Grafik.svg");
}

bool ExportSvgFile(Document& document, const String& chosenName) {
    const String path = AddDefaultExtension(chosenName.CStr(), ".svg");
    return WriteSvgFile(document, path.CStr());
}

bool WriteSvgFile(Document& document, const char* path) {
    String text;
    // The text is complete before the path is touched.
    BuildSvg(document, text);
    if (const platform::WriteResult written = platform::WriteWholeFile(path, text.View()); !written) {
        platform::ReportWriteFailure(path, written, "%s konnte nicht zum Schreiben geöffnet werden.");
        return false;
    }
    return true;
}

} // namespace velmar
