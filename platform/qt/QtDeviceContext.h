// platform::DeviceContext on a QPainter: the canvas backing image, a printer or a preview.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/qt/FastRaster.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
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
    bool ExactFillRaster(int& width, int& height) const override;
    void SpansOfNextFill(const FillSpan* spans, std::size_t count) override;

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
    void ApplyPen();
    void ApplyBrush();
    // The direct rasteriser when it can stand in for the painter (plain image, normal mode).
    FastRaster* FastFill();
    // Flattens the traced list into figures_ unless it is the list flattened last.
    void Flatten(const DevicePoint* points, const u8* types, std::size_t count);
    FastRaster* FastStroke();

    QPainter& painter_;
    QPen pen_;
    QBrush brush_;
    bool invert_ = false;
    std::optional<FastRaster> fast_;
    RasterFigures figures_;
    const FillSpan* nextFill_ = nullptr;
    std::size_t nextFillCount_ = 0;
    std::vector<DevicePoint> tracedPoints_;
    std::vector<u8> tracedTypes_;
    QPainterPath recorded_;
    QColor textColour_ = Qt::black;
    FontRequest font_;
};

// Builds a Qt path from a traced point list (kTrace* instructions).
QPainterPath TraceToPath(const DevicePoint* points, const u8* types, std::size_t count);

} // namespace velmar::platform
