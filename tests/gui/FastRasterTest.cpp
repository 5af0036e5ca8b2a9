// The direct rasteriser against Qt's own aliased painting of the same figures.
#include "platform/qt/FastRaster.h"
#include "platform/qt/QtDeviceContext.h"

#include <QPainter>
#include <gtest/gtest.h>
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

} // namespace
} // namespace velmar::platform
