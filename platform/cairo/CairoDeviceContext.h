// platform::DeviceContext on a cairo context: the PDF document's page. Pens keep their widths,
// texts are shown in the font Fontconfig chooses for the face (cairo embeds it as a subset).
#pragma once

#include "platform/DeviceContext.h"

#include <vector>

typedef struct _cairo cairo_t;
struct _FcConfig;

namespace velmar::platform {

class CairoDeviceContext : public DeviceContext {
public:
    // Draws on cr with the fonts of fonts (a Fontconfig configuration); both must outlive this
    // context.
    CairoDeviceContext(cairo_t* cr, _FcConfig* fonts);

    void SelectSolidPen(int width, u32 colour) override;
    void SelectDottedPen(u32 colour) override;
    void SelectDashPen(int width, u32 colour, const int* dashes, int count) override;
    void SelectNullPen() override;
    void SelectSolidBrush(u32 colour) override;
    void SelectNullBrush() override;
    void StrokeTrace(const DevicePoint* points, const u8* types, std::size_t count) override;
    void FillTrace(const DevicePoint* points, const u8* types, std::size_t count) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    // Inverting needs pixels; a document has none, so it is ignored.
    void SetInvertMode(bool on) override { (void)on; }

    void BeginPath() override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void BezierTo(DevicePoint c1, DevicePoint c2, DevicePoint end) override;
    void CloseFigure() override;
    void StrokePath() override;
    void FillPath() override;
    void StrokeAndFillPath() override;
    void SetTextColour(u32 colour) override;
    void SelectFont(const FontRequest& font) override;
    void TextOut(int x, int y, const std::u16string& text) override;

    // The width in points of a pen of width 0: cairo draws nothing for a zero width, and a PDF
    // viewer draws a line this thin as its thinnest line.
    static constexpr double kHairlineWidth = 0.1;

private:
    struct Pen {
        bool visible = true;
        double width = 0;
        u32 colour = 0;
        std::vector<double> dashes;
    };
    struct Brush {
        bool visible = true;
        u32 colour = 0xFFFFFF;
    };
    void Trace(const DevicePoint* points, const u8* types, std::size_t count);
    // Strokes (and with keep leaves) the current path with the pen.
    void Stroke(bool keep);
    // Fills (and with keep leaves) the current path with the brush, alternate rule.
    void Fill(bool keep);
    void SetColour(u32 colour);

    cairo_t* cr_;
    _FcConfig* fonts_;
    Pen pen_;
    Brush brush_;
    u32 textColour_ = 0;
    FontRequest font_;
};

} // namespace velmar::platform
