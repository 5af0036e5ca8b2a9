// Text tool: the new text takes the current font, size, bold, italic and colours.
#include "app/TextTool.h"

#include "app/ToolSupport.h"
#include "app/Tools.h"
#include "app/View.h"
#include "text/TextObject.h"

#include <new>

namespace velmar {

namespace {

// A press with the text tool puts a new text with the document's current style at the pressed
// point, unless a text is already hit there. Either way the press ends without an active drag and
// with a repaint.
constexpr double kTextHitPixels = 5.0;

void PlaceText(Document& document, double x, double y) {
    auto* text = new (std::nothrow) TextObject;
    if (!text)
        return;
    const CurrentStyle& style = document.Style;
    text->SetText("Text");
    text->SetTextPosition(x, y);
    text->SetTextFont(style.Font.CStr());
    text->SetTextSize(style.TextSize);
    text->SetTextBold(style.Bold != 0);
    text->SetTextItalic(style.Italic != 0);
    ApplyCurrentStyle(*text, style);
    // Until AddObject succeeds the text belongs to this function, so a refusal must free it.
    if (!document.AddObject(text))
        delete text;
}

} // namespace

void TextToolPress(Document& document, double x, double y) {
    const GraphicObject* hit = document.HitTest(x, y, kTextHitPixels);
    // A hit on another kind of object does not count, so a text can be placed on top of a path.
    if (!hit || hit->GetKind() != KindText)
        PlaceText(document, x, y);
    document.Tool.ToolState &= ~DragActive;
    InvalidateCanvas(true);
}

} // namespace velmar
