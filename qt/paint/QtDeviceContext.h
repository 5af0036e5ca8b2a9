// platform::DeviceContext on a QPainter: the canvas backing image, a printer or a preview.
#pragma once

#include "platform/DeviceContext.h"
#include "raster/FastRaster.h"
#include "raster/RasterTarget.h"

#include <QBrush>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <memory>
#include <optional>
#include <vector>

namespace velmar::platform {

class QtDeviceContext : public DeviceContext {
public:
    // Draws with painter, which must stay active while this context is used.
    explicit QtDeviceContext(QPainter& painter);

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
    void SetInvertMode(bool on) override;
    // Any image painted: its pixels are written directly where the painter adds nothing to them
    // (a plain 32-bit image, no clip, no scaling), else the painter draws everything, smooth or not.
    raster::RasterTarget* AsRasterTarget() override { return target_.get(); }

    void BeginPath() override;
    void EndPath() override {}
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

    // The colour of a colour word (red in the low byte).
    static QColor ToQColor(u32 colour);

private:
    // What was selected last; the Qt pen and brush are made from it only when the painter draws
    // (most drawing goes to the direct rasteriser, which needs neither).
    struct PenChoice {
        enum Kind { Null, Solid, Dotted, Dashed } kind = Solid;
        int width = 0; // above 1: geometric with round ends and joins
        u32 colour = 0;
        QList<qreal> pattern; // dashed: lengths in pen widths
    };
    struct BrushChoice {
        bool solid = true;
        u32 colour = 0xFFFFFF;
    };
    QPen MakePen() const;
    QBrush MakeBrush() const;
    // Hands the current pen and brush and the smooth switch to the painter before it draws.
    void PreparePainter();
    void PrepareSmooth();
    bool Smooth();
    int TraceScale();
    // The raster target when it may stand in for the painter (normal mode).
    raster::RasterTarget* Direct();

    QPainter& painter_;
    PenChoice pen_;
    BrushChoice brush_;
    bool painterCurrent_ = false;
    bool invert_ = false;
    bool antialiased_ = false;
    std::unique_ptr<raster::RasterTarget> target_;
    std::optional<raster::DashWalk> dashes_; // the pattern of a one-pixel dash pen
    QPainterPath recorded_;
    QColor textColour_ = Qt::black;
    FontRequest font_;
};

// Builds a Qt path from a traced point list (kTrace* instructions), the points divided by scale
// and moved by offset in both directions.
QPainterPath TraceToPath(const DevicePoint* points, const u8* types, std::size_t count, int scale = 1,
                         qreal offset = 0);

} // namespace velmar::platform
