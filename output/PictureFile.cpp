// A picture of the drawing, of its selection or of the page, and the file it goes into.
#include "output/PictureFile.h"

#include "model/Document.h"
#include "nativeformat/Clipboard.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeWriter.h"
#include "output/ExportName.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"

#include <memory>

namespace velmar {

namespace {

// Stands in while no renderer is installed: its false makes RenderArea show the failure message,
// so callers need no null check.
class MissingPictureRenderer : public PictureRenderer {
public:
    bool RenderPng(Document&, const PictureLayout&, const PictureOptions&, std::string&) override {
        return false;
    }
};

// Returns a reference to the pointer itself, so that SetPictureRenderer can assign through it.
PictureRenderer*& Installed() {
    static PictureRenderer* installed = nullptr;
    return installed;
}

// Each step needs the result of the one before: the box, then the layout of that box, then the
// pixels. Every failure shows its own message here, so callers just pass the false on.
bool RenderArea(Document& document, const PictureOptions& options, std::string& png) {
    Rect box;
    if (!PictureBox(document, options.area, box)) {
        ShowMessage("Die Zeichnung ist leer; es gibt kein Bild zu schreiben.");
        return false;
    }
    PictureLayout layout;
    std::string problem;
    if (!LayOutPicture(box, options, layout, problem)) {
        // The text goes through "%s" so that a percent sign in it is not read as a format.
        ShowMessage("%s", problem.c_str());
        return false;
    }
    if (!CurrentPictureRenderer().RenderPng(document, layout, options, png)) {
        ShowMessage("Das Bild der Zeichnung konnte nicht erzeugt werden.");
        return false;
    }
    return true;
}

} // namespace

PictureRenderer& CurrentPictureRenderer() {
    static MissingPictureRenderer missing;
    PictureRenderer* installed = Installed();
    return installed ? *installed : missing;
}

void SetPictureRenderer(PictureRenderer* renderer) {
    Installed() = renderer;
}

bool BuildPicture(Document& document, const PictureOptions& options, std::string& png) {
    if (options.area == PictureArea::Selection && document.Selection.Count() == 0) {
        ShowMessage("Nichts ausgewählt: es gibt kein Bild der Auswahl.");
        return false;
    }
    // Selected objects would show their marks: a copy without a selection is drawn instead.
    if (document.Selection.Count() == 0)
        return RenderArea(document, options, png);
    auto copy = std::make_unique<Document>();
    copy->Display = document.Display;
    if (options.area == PictureArea::Selection) {
        CopySelectionInto(document, *copy);
        PictureOptions drawing = options;
        // The copy holds just the selected objects, so its whole drawing is the area wanted;
        // asking for its selection would look at the wrong thing.
        drawing.area = PictureArea::Drawing;
        return RenderArea(*copy, drawing, png);
    }
    String text;
    // The whole drawing is copied by writing it as native text and reading that back in memory.
    // The area option stays as it was, and the caller's document keeps its selection.
    WriteNative(document, text);
    LoadNativeText(*copy, text.View());
    return RenderArea(*copy, options, png);
}

bool WritePictureFile(Document& document, const PictureOptions& options, const char* path) {
    std::string png;
    // The picture is complete in memory before the path is touched, so a failed rendering leaves
    // an existing file as it was.
    if (!BuildPicture(document, options, png))
        return false;
    const platform::WriteResult written = platform::WriteWholeFile(path, png);
    if (!written)
        platform::ReportWriteFailure(path, written, "%s konnte nicht zum Schreiben geöffnet werden.");
    return static_cast<bool>(written);
}

String PictureExportName(const Document& document) {
    if (document.FileName.IsEmpty())
        return String("Grafik.png");
    String name = ProposedExportName(document.FileName, "png");
    // An unchanged name had no drawing extension to replace, so the new one is added: "plan.v2"
    // becomes "plan.v2.png", but "plan.vel" becomes "plan.png".
    if (name.View() == document.FileName.View())
        name.Append(".png");
    return name;
}

} // namespace velmar
