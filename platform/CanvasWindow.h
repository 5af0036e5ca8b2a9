// The canvas window as the painting and the mouse tools use it outside the paint cycle.
#pragma once

#include "platform/PopupEntry.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace velmar::platform {

class DeviceContext;

// The cursor set: six system cursors and the program's own pictures (by resource number).
enum class CursorId {
    Arrow,
    MoveAll,
    SizeNeSw,
    SizeNs,
    SizeNwSe,
    SizeWe,
    Hand = 132,
    PathCross = 133,
    NodeArrow = 134,
    NodeArrowOver = 135,
    Zoom = 136,
    TextBeam = 140,
    RectCross = 141,
    EllipseCross = 142,
};

// A one-line text editor over the canvas: its text (UTF-8), the font as drawn, and where the
// text's baseline starts, in client pixels.
struct InPlaceText {
    std::string text;
    std::string font;
    double pixelSize = 12;
    bool bold = false;
    bool italic = false;
    int x = 0;
    int y = 0;
    bool selectAll = false; // a new text: typing replaces it
};

class CanvasWindow {
public:
    virtual ~CanvasWindow() = default;
    // Size of the drawing area in pixels.
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Asks for a repaint of the whole canvas; erase clears the background first.
    virtual void Invalidate(bool erase) = 0;
    // A context that draws straight onto the visible canvas, outside painting (inverting
    // feedback, a path drawn once); what it drew shows when it is destroyed.
    virtual std::unique_ptr<DeviceContext> OpenDeviceContext() = 0;
    // Inverting feedback of many objects: the context paints normally on a clear layer, and when
    // it is destroyed the canvas is inverted wherever the layer was painted, so overlapping
    // objects invert their common pixels once.
    virtual std::unique_ptr<DeviceContext> OpenInvertingLayer() = 0;
    // The same for feedback that stays inside the pixel box from (left, top) to (right, bottom),
    // both included: only that part of the canvas is cleared, painted and inverted.
    virtual std::unique_ptr<DeviceContext> OpenInvertingLayerIn(int left, int top, int right, int bottom) = 0;
    // Inverts the pixels of the last layer again, which removes it, unless the canvas was painted
    // anew since.
    virtual void InvertLastLayerAgain() = 0;
    // Mouse capture: moves and the release keep coming while a gesture runs.
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    // Sets the canvas cursor (for the pointer now and while it stays over the canvas).
    virtual void SetCursor(CursorId cursor) = 0;
    // Tracks a popup menu with its top-left corner at client pixel (x, y); the chosen id or 0.
    virtual int TrackPopupMenu(std::span<const PopupEntry> entries, int x, int y) = 0;
    // The backdrop of a drag's smooth feedback: PaintBackdrop paints the whole canvas now with
    // paint and keeps that picture; OpenOverBackdrop puts it back on the canvas and returns a
    // context that draws over it (null when none is kept). A repaint of the canvas ends it.
    virtual void PaintBackdrop(const std::function<void(DeviceContext&)>& paint) { (void)paint; }
    virtual std::unique_ptr<DeviceContext> OpenOverBackdrop();
    // Opens the text editor with the keyboard focus, replacing one that is open; it reports
    // through OnInPlaceTextDone when Enter or a click outside commits it, or Escape cancels it.
    virtual void EditTextInPlace(const InPlaceText& request) { (void)request; }
    // Closes an open editor without a report.
    virtual void CloseTextInPlace() {}
    // The screen point of client pixel (x, y).
    virtual void ClientToScreen(int& x, int& y) const { (void)x, (void)y; }
};

} // namespace velmar::platform
