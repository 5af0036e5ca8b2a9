// The picture output of velmar-cli, painted on Qt's offscreen platform.
#include "cli/PageOutputs.h"

#include "model/Document.h"
#include "nativeformat/Clipboard.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"
#include "qt/paint/OffscreenPainting.h"
#include "qt/paint/PictureExport.h"

#include <cstdlib>
#include <memory>

namespace velmar::cli {

namespace {

// Replaces path with the bytes in one step; false after a message.
bool WriteOut(const std::string& path, const std::string& bytes) {
    const platform::WriteResult written = platform::WriteWholeFile(path, bytes);
    if (!written)
        platform::ReportWriteFailure(path.c_str(), written, "%s konnte nicht zum Schreiben geöffnet werden.");
    return static_cast<bool>(written);
}

bool WriteAreaPicture(Document& doc, const std::string& path, const PictureOptions& options) {
    Rect box;
    if (!PictureBox(doc, options.area, box)) {
        ShowMessage("Die Zeichnung ist leer; es gibt kein Bild zu schreiben.");
        return false;
    }
    PictureLayout layout;
    std::string problem;
    if (!LayOutPicture(box, options, layout, problem)) {
        ShowMessage("%s", problem.c_str());
        return false;
    }
    std::string png;
    if (!platform::RenderPicture(doc, layout, options, png)) {
        ShowMessage("Das Bild der Zeichnung konnte nicht erzeugt werden.");
        return false;
    }
    return WriteOut(path, png);
}

} // namespace

bool WritePicture(Document& doc, const std::string& path, const PictureOptions& options) {
    platform::EnsureOffscreenPainting();
    if (options.area != PictureArea::Selection)
        return WriteAreaPicture(doc, path, options);
    // The selected objects alone, drawn as a drawing of their own (without the selection's marks).
    auto selected = std::make_unique<Document>();
    if (!CopySelectionInto(doc, *selected)) {
        ShowMessage("Nichts ausgewählt: --area selection");
        return false;
    }
    selected->Display.SmoothDisplay = doc.Display.SmoothDisplay;
    PictureOptions drawing = options;
    drawing.area = PictureArea::Drawing;
    return WriteAreaPicture(*selected, path, drawing);
}

bool BackgroundOfWord(const std::string& word, PictureOptions& options) {
    if (word == "transparent") {
        options.transparent = true;
        return true;
    }
    options.transparent = false;
    if (word == "white" || word == "black") {
        options.background = word == "white" ? 0xFFFFFF : 0;
        return true;
    }
    const std::string digits = word.starts_with('#') ? word.substr(1) : word;
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    const unsigned long rgb = std::strtoul(digits.c_str(), nullptr, 16);
    // Red first in the text, red in the low byte of the colour word.
    options.background = static_cast<u32>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    return true;
}

} // namespace velmar::cli
