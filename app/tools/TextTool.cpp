// Text tool: the new text takes the current font, size, bold, italic and colours.
#include "app/tools/TextTool.h"

#include "app/DrawingAids.h"
#include "app/canvas/View.h"
#include "app/tools/InPlaceText.h"
#include "app/tools/PlaneTools.h"
#include "app/tools/ToolSupport.h"
#include "app/tools/Tools.h"
#include "model/History.h"
#include "model/Visit.h"
#include "text/TextObject.h"

#include <memory>

namespace velmar {

namespace {

constexpr double kTextHitPixels = 5.0;

TextObject* PlaceText(Document& document, double x, double y) {
    if (RefusesNewObject(document))
        return nullptr;
    auto text = std::make_unique<TextObject>();
    const CurrentStyle& style = document.Style;
    text->SetText("Text");
    text->SetTextPosition(x, y);
    text->SetTextFont(style.Font.CStr());
    text->SetTextSize(style.TextSize);
    text->SetTextBold(style.Bold != 0);
    text->SetTextItalic(style.Italic != 0);
    ApplyCurrentStyle(*text, style);
    // In a face plane the text lies in it, turned about its anchor.
    if (TheDrawingAids().plane != FacePlane::Flat)
        text->Transform(PlaneMatrixAbout({x, y}));
    HistoryStep step(document, StepScope::Insert);
    if (!document.AddObject(text.get()))
        return nullptr;
    return text.release();
}

} // namespace

void TextToolPress(Document& document, double x, double y) {
    GraphicObject* hit = document.HitTest(x, y, kTextHitPixels);
    document.Tool.ToolState &= ~DragActive;
    InvalidateCanvas(true);
    // A click on a text edits it where it stands; elsewhere a new text is typed at once.
    if (TextObject* text = As<TextObject>(hit))
        EditTextInPlace(document, *text, false);
    else if (TextObject* placed = PlaceText(document, x, y))
        EditTextInPlace(document, *placed, true);
}

} // namespace velmar
