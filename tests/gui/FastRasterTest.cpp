// The direct rasteriser against Qt's own aliased painting of the same figures, and the row bands
// of the Qt device.
#include "raster/FastRaster.h"
#include "qt/paint/QtDeviceContext.h"
#include "raster/RasterTarget.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace velmar::platform {
namespace {

using raster::FastRaster;
using raster::FlattenTrace;
using raster::RasterFigures;

struct Trace {
    std::vector<DevicePoint> points;
    std::vector<u8> types;
};

// A closed star (self-crossing), a rectangle with a hole traced inside it and an open curve.
std::vector<Trace> Traces() {
    return {
        {{{50, 10}, {80, 90}, {10, 40}, {90, 40}, {20, 90}, {50, 10}}, {6, 2, 2, 2, 2, 3}},
        {{{110, 10},
          {190, 10},
          {190, 90},
          {110, 90},
          {110, 10},
          {130, 30},
          {170, 30},
          {170, 70},
          {130, 70},
          {130, 30}},
         {6, 2, 2, 2, 3, 6, 2, 2, 2, 3}},
        {{{210, 80}, {220, 10}, {280, 10}, {290, 80}, {250, 95}, {230, 60}}, {6, 4, 4, 4, 2, 3}},
    };
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

TEST(FastRaster, FillsLikeTheAliasedPainter) {
    QImage ours(300, 100, QImage::Format_RGB32), theirs(300, 100, QImage::Format_RGB32);
    ours.fill(Qt::white);
    theirs.fill(Qt::white);
    FastRaster raster(ours.bits(), ours.width(), ours.height(), ours.bytesPerLine());
    RasterFigures figures;
    QPainter painter(&theirs);
    for (const Trace& trace : Traces()) {
        FlattenTrace(trace.points.data(), trace.types.data(), trace.points.size(), figures);
        raster.FillEvenOdd(figures, qRgb(200, 0, 0));
        painter.fillPath(TraceToPath(trace.points.data(), trace.types.data(), trace.points.size()),
                         QColor(200, 0, 0));
    }
    painter.end();
    // Axis-parallel edges agree exactly; sloped and flattened edges may differ by a rim pixel.
    EXPECT_EQ(DifferingPixels(ours.copy(100, 0, 100, 100), theirs.copy(100, 0, 100, 100)), 0);
    EXPECT_LT(DifferingPixels(ours, theirs), 80);
    EXPECT_EQ(ours.pixel(150, 50), qRgb(255, 255, 255)); // the hole
    EXPECT_EQ(ours.pixel(120, 50), qRgb(200, 0, 0));
    EXPECT_EQ(ours.pixel(50, 50), qRgb(255, 255, 255)); // the star's centre crosses twice
}

// Everything a screen repaint draws: fills, hairlines, one-pixel dashes, a wide pen (painted by
// Qt), at the same place whether the device draws smooth or not.
void DrawEverything(DeviceContext& dc) {
    const int dashes[] = {4, 3, 1, 3};
    const int scale = dc.AsRasterTarget()->TraceScale();
    int style = 0;
    for (Trace trace : Traces()) {
        for (DevicePoint& p : trace.points)
            p = {p.x * scale, p.y * scale};
        const std::size_t n = trace.points.size();
        dc.SelectNullPen();
        dc.SelectSolidBrush(0x3060C0);
        dc.FillTrace(trace.points.data(), trace.types.data(), n);
        if (style == 0)
            dc.SelectSolidPen(1, 0x000000);
        else if (style == 1)
            dc.SelectDashPen(1, 0xFF0000, dashes, 4);
        else
            dc.SelectSolidPen(5, 0x00AA00);
        dc.SelectNullBrush();
        dc.StrokeTrace(trace.points.data(), trace.types.data(), n);
        ++style;
    }
    const DevicePoint diagonal[] = {{-20 * scale, -5 * scale}, {310 * scale, 97 * scale}};
    const u8 line[] = {kTraceMoveTo, kTraceLineTo};
    dc.SelectDashPen(1, 0x0000FF, dashes, 4);
    dc.StrokeTrace(diagonal, line, 2);
}

TEST(FastRaster, RowBandsPaintTheirRowsAsTheWholeImageDoes) {
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "whole pixels");
        QImage whole(300, 100, QImage::Format_RGB32), banded(300, 100, QImage::Format_RGB32);
        whole.fill(Qt::white);
        banded.fill(Qt::white);
        {
            QPainter painter(&whole);
            QtDeviceContext dc(painter);
            dc.AsRasterTarget()->SetSmooth(smooth);
            DrawEverything(dc);
        }
        {
            QPainter painter(&banded);
            QtDeviceContext dc(painter);
            dc.AsRasterTarget()->SetSmooth(smooth);
            // Uneven bands whose borders cut through every figure.
            for (const auto& [top, bottom] :
                 {std::pair{0, 23}, std::pair{23, 24}, std::pair{24, 61}, std::pair{61, 100}}) {
                std::unique_ptr<DeviceContext> band = dc.AsRasterTarget()->BandDevice(top, bottom);
                ASSERT_NE(band, nullptr);
                DrawEverything(*band);
            }
        }
        EXPECT_EQ(DifferingPixels(whole, banded), 0);
    }
}

} // namespace
} // namespace velmar::platform
