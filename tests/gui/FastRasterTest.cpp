// The direct rasteriser against Qt's own aliased painting of the same figures.
#include "qt/paint/FastRaster.h"
#include "qt/paint/QtDeviceContext.h"

#include <QPainter>
#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace velmar::platform {
namespace {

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

TEST(FastRaster, LinesIncludeBothEndsAndClip) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    FastRaster raster(image.bits(), image.width(), image.height(), image.bytesPerLine());
    raster.Line(2, 3, 12, 3, qRgb(0, 0, 255));
    raster.Line(-50, 10, 70, 10, qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2, 3), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(12, 3), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(13, 3), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 10), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(19, 10), qRgb(0, 0, 255));
}

// Everything a screen repaint draws: fills, hairlines, one-pixel dashes, a wide pen (painted by
// Qt), at the same place whether the device draws smooth or not.
void DrawEverything(DeviceContext& dc) {
    const int dashes[] = {4, 3, 1, 3};
    int style = 0;
    for (Trace trace : Traces()) {
        for (DevicePoint& p : trace.points)
            p = {p.x * dc.TraceScale(), p.y * dc.TraceScale()};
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
    const int scale = dc.TraceScale();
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
            dc.SetSmooth(smooth);
            DrawEverything(dc);
        }
        {
            QPainter painter(&banded);
            QtDeviceContext dc(painter);
            dc.SetSmooth(smooth);
            // Uneven bands whose borders cut through every figure.
            for (const auto& [top, bottom] :
                 {std::pair{0, 23}, std::pair{23, 24}, std::pair{24, 61}, std::pair{61, 100}}) {
                std::unique_ptr<DeviceContext> band = dc.RowBand(top, bottom);
                ASSERT_NE(band, nullptr);
                DrawEverything(*band);
            }
        }
        EXPECT_EQ(DifferingPixels(whole, banded), 0);
    }
}

TEST(FastRaster, SmoothFillsAreOpaqueInsideAndBlendTheirRim) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    FastRaster raster(image.bits(), image.width(), image.height(), image.bytesPerLine());
    // A rectangle from x 10.25 to 20.75 and y 4 to 12, and a hairline between two rows.
    RasterFigures figures;
    figures.points = {{10.25, 4}, {20.75, 4}, {20.75, 12}, {10.25, 12}, {10.25, 4}};
    figures.starts = {0};
    raster.FillEvenOddSmooth(figures, qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 8), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(11, 4), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 12), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(9, 8), qRgb(255, 255, 255));
    // Three quarters of the rim pixels are covered: a grey a quarter of the way from black.
    EXPECT_EQ(qGray(image.pixel(10, 8)), qGray(image.pixel(20, 8)));
    EXPECT_NEAR(qGray(image.pixel(10, 8)), 64, 2);

    RasterFigures line;
    line.points = {{25, 5.5}, {35, 5.5}};
    line.starts = {0};
    raster.StrokeFiguresSmooth(line, qRgb(0, 0, 0), nullptr);
    for (int x = 25; x <= 35; ++x) {
        EXPECT_NEAR(qGray(image.pixel(x, 5)), 128, 2) << x;
        EXPECT_NEAR(qGray(image.pixel(x, 6)), 128, 2) << x;
    }
    EXPECT_EQ(image.pixel(36, 5), qRgb(255, 255, 255));
}

// A rectangle with a rectangular hole (even-odd), its edges between sample centres, so that the
// samples inside each pixel can be counted by hand: 8 across and 4 down, at (i + 0.5) / 8 and
// (j + 0.5) / 4 of the pixel. The fills start at every offset within a word of samples, run over
// several words, and reach past both sides of the raster.
TEST(FastRaster, SmoothFillsBlendByTheSamplesInside) {
    struct Box {
        double left, top, right, bottom;
    };
    constexpr int kWidth = 90, kHeight = 12;
    for (const double left : {-3.3, 0.1, 1.7, 7.9, 8.02, 13.45}) {
        SCOPED_TRACE(left);
        const Box outer{left, 1.3, left + 83.2, 10.6}, hole{left + 20.2, 3.9, left + 41.7, 7.15};
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        FastRaster raster(image.bits(), kWidth, kHeight, image.bytesPerLine());
        RasterFigures figures;
        for (const Box& b : {outer, hole}) {
            figures.starts.push_back(figures.points.size());
            figures.points.insert(figures.points.end(), {{b.left, b.top},
                                                         {b.right, b.top},
                                                         {b.right, b.bottom},
                                                         {b.left, b.bottom},
                                                         {b.left, b.top}});
        }
        raster.FillEvenOddSmooth(figures, qRgb(0, 0, 0));
        auto within = [](const Box& b, double x, double y) {
            return x > b.left && x < b.right && y > b.top && y < b.bottom;
        };
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                int inside = 0;
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 8; ++i) {
                        const double sx = x + (i + 0.5) / 8, sy = y + (j + 0.5) / 4;
                        inside += within(outer, sx, sy) != within(hole, sx, sy);
                    }
                // White blended towards black by inside / 32, rounded down.
                const int grey = 255 + ((-255 * inside * 8) >> 8);
                differing += image.pixel(x, y) != qRgb(grey, grey, grey);
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST(FastRaster, DashedLinesFollowTheirPatternAcrossSegments) {
    QImage image(20, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    FastRaster raster(image.bits(), image.width(), image.height(), image.bytesPerLine());
    const int lengths[] = {3, 2};
    DashWalk dashes(lengths, 2);
    RasterFigures figures;
    figures.points = {{0, 1}, {6, 1}, {14, 1}};
    figures.starts = {0};
    raster.StrokeFigures(figures, qRgb(0, 0, 0), &dashes);
    QString row;
    for (int x = 0; x < 15; ++x)
        row += image.pixel(x, 1) == qRgb(0, 0, 0) ? '#' : '.';
    EXPECT_EQ(row, "###..###..###..");
}

TEST(FastRaster, ClippedLinesSetThePixelsOfTheWholeLine) {
    // Lines from far outside a window of the image, in every direction, solid and dashed, against
    // the same lines drawn whole.
    std::minstd_rand random(7);
    std::vector<std::array<int, 4>> lines(400);
    for (auto& l : lines)
        l = {static_cast<int>(random() % 2000), static_cast<int>(random() % 1000),
             static_cast<int>(random() % 2000), static_cast<int>(random() % 1000)};
    QImage whole(2000, 1000, QImage::Format_RGB32), clipped(2000, 1000, QImage::Format_RGB32);
    whole.fill(Qt::white);
    clipped.fill(Qt::white);
    FastRaster all(whole.bits(), 2000, 1000, whole.bytesPerLine());
    // Columns 0..699 of the rows 300..699.
    FastRaster window(clipped.bits() + 300 * clipped.bytesPerLine(), 700, 400, clipped.bytesPerLine(), 300);
    const int lengths[] = {5, 3, 1, 3};
    for (const auto& l : lines) {
        all.Line(l[0], l[1], l[2], l[3], qRgb(0, 0, 0));
        window.Line(l[0], l[1], l[2], l[3], qRgb(0, 0, 0));
        RasterFigures figures;
        figures.points = {{l[0] + 3.0, l[1] + 0.0}, {l[2] + 3.0, l[3] + 0.0}, {l[2] + 3.0, l[3] - 90.0}};
        figures.starts = {0};
        DashWalk a(lengths, 4), b(lengths, 4);
        all.StrokeFigures(figures, qRgb(255, 0, 0), &a);
        window.StrokeFigures(figures, qRgb(255, 0, 0), &b);
    }
    int differing = 0, outside = 0;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 2000; ++x) {
            const bool in = x < 700 && y >= 300 && y < 700;
            if (in)
                differing += whole.pixel(x, y) != clipped.pixel(x, y);
            else
                outside += clipped.pixel(x, y) != qRgb(255, 255, 255);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace velmar::platform
