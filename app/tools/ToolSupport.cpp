// Capture, pixel distances and the numeric status messages of the tools.
#include "app/tools/ToolSupport.h"

#include "app/Editor.h"
#include "app/StatusBar.h"
#include "core/RoundTo.h"
#include "editing/LayerCommands.h"
#include "model/GraphicObject.h"
#include "platform/CanvasWindow.h"

#include <cstdio>

namespace velmar {

// Small helpers the tools call for mouse capture, distances on screen, the style of a new object,
// the refusal of the current layer and messages with numbers; they keep no state of their own.
void CaptureMouse(Document& document) {
    if (WindowsOf(document).Canvas)
        WindowsOf(document).Canvas->CaptureMouse();
}

void ReleaseMouse(Document& document) {
    if (WindowsOf(document).Canvas)
        WindowsOf(document).Canvas->ReleaseMouse();
}

double DistanceInPixels(const Document& document, double distance) {
    return distance * PixelsPerPoint * document.View.ZoomFactor;
}

void ApplyCurrentStyle(GraphicObject& object, const CurrentStyle& style) {
    // With the stroke switch off the object keeps the stroke settings it came with; nothing is
    // switched off here.
    if (style.StrokeOn) {
        object.SetStroke(true);
        object.SetStrokeColor(style.StrokeColor);
        object.SetPenWidth(style.PenWidth);
        object.SetDashPattern(style.DashPattern());
    }
    if (style.FillOn)
        object.SetFillColor(style.FillColor);
}

bool RefusesNewObject(Document& document) {
    // An empty text means the layer accepts objects; otherwise the text is itself the message
    // shown.
    const String why = CurrentLayerRefusal(document);
    if (why.IsEmpty())
        return false;
    SetStatusText(why.CStr());
    return true;
}

void ShowToolStatus(const char* format, double a, double b) {
    char text[128];
    std::snprintf(text, sizeof text, format, RoundTo(a, 2), RoundTo(b, 2));
    // Dots in the format's own words turn into commas too, not only those in numbers: 12.5 is
    // shown as 12,5.
    for (char& c : text)
        if (c == '.')
            c = ',';
    SetStatusText(text);
}

} // namespace velmar
