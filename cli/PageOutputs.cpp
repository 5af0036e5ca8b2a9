// The picture and print outputs of velmar-cli, painted on Qt's offscreen platform.
#include "cli/PageOutputs.h"

#include "model/Document.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"
#include "qt/paint/OffscreenPainting.h"
#include "qt/paint/PictureExport.h"

#include <cstdio>

namespace velmar::cli {

namespace {

// Replaces path with the bytes in one step; false after a message.
bool WriteOut(const std::string& path, const std::string& bytes) {
    const platform::WriteResult written = platform::WriteWholeFile(path, bytes);
    if (!written)
        platform::ReportWriteFailure(path.c_str(), written, "%s konnte nicht zum Schreiben geöffnet werden.");
    return static_cast<bool>(written);
}

} // namespace

bool WritePicture(Document& doc, const std::string& path) {
    platform::EnsureOffscreenPainting();
    Rect bounds;
    doc.GetBounds(bounds, true);
    if (bounds.right < bounds.left || bounds.top < bounds.bottom) {
        ShowMessage("Die Zeichnung ist leer; es gibt kein Bild zu schreiben.");
        return false;
    }
    int width = 0, height = 0;
    if (!platform::DrawingPictureSize(doc, width, height)) {
        ShowMessage("Die Zeichnung ist zu groß für ein Bild (höchstens %d Pixel je Seite).",
                    platform::kLargestPictureSide);
        return false;
    }
    std::string png;
    if (!platform::RenderDrawingPicture(doc, png)) {
        ShowMessage("Das Bild der Zeichnung konnte nicht erzeugt werden.");
        return false;
    }
    return WriteOut(path, png);
}

} // namespace velmar::cli
