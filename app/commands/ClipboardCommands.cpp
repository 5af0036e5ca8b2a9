// The clipboard's flavours for other programs around the native clipboard commands.
#include "app/commands/ClipboardCommands.h"

#include "app/tools/Tools.h"
#include "editing/DeleteFromDocument.h"
#include "import/PictureImport.h"
#include "model/Document.h"
#include "model/History.h"
#include "nativeformat/Clipboard.h"
#include "nativeformat/NativeReader.h"
#include "output/PictureFile.h"
#include "output/SvgExport.h"
#include "platform/Clipboard.h"

#include <memory>
#include <string>

namespace velmar {

namespace {

// Two pixels for each one of the screen at 100 %.
constexpr double kPictureDpi = 2 * PixelsPerPoint * 72;

// The copy's picture; empty when it would be too large (the text and the SVG still go).
std::string ClipboardPicture(Document& copy) {
    PictureOptions options;
    options.dpi = kPictureDpi;
    Rect box;
    PictureLayout layout;
    std::string problem, png;
    if (PictureBox(copy, options.area, box) && LayOutPicture(box, options, layout, problem))
        CurrentPictureRenderer().RenderPng(copy, layout, options, png);
    return png;
}

} // namespace

void CopyCommand(Document& document) {
    const String text = SelectionNativeText(document);
    if (text.IsEmpty())
        return;
    // The selected objects as a drawing of their own: no marks, and the SVG of just them.
    auto copy = std::make_unique<Document>();
    copy->Display.SmoothDisplay = 1;
    LoadNativeText(*copy, text.View());
    String svg;
    BuildSvg(*copy, svg);
    platform::CurrentClipboard().SetTextAndPictures(std::string(text.View()), std::string(svg.View()),
                                                    ClipboardPicture(*copy));
}

void CutCommand(Document& document) {
    HistoryStep undoStep(document, StepScope::Selection);
    CopyCommand(document);
    DeleteSelection(document, CurrentDeleteTarget(document));
}

void PasteCommand(Document& document) {
    platform::Clipboard& clipboard = platform::CurrentClipboard();
    std::string native, svg;
    if (!clipboard.GetNarrowTextStartingWith(u"Velmar", native) && clipboard.GetSvg(svg)) {
        ImportPictureBytes(document, PictureFormat::Svg, svg, "aus der Zwischenablage");
        return;
    }
    PasteClipboard(document);
}

} // namespace velmar
