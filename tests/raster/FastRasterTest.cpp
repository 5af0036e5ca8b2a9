// The direct rasteriser on plain pixel rows: lines, dashes, clipping, smooth fills and hairlines.
#include "raster/FastRaster.h"

#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace velmar::raster {
namespace {

constexpr u32 Rgb(int r, int g, int b) {
    return 0xFF000000u | static_cast<u32>(r) << 16 | static_cast<u32>(g) << 8 | static_cast<u32>(b);
}

// The grey of a pixel, weighted as the eye sees the channels.
int Grey(u32 pixel) {
    return (((pixel >> 16) & 0xFF) * 11 + ((pixel >> 8) & 0xFF) * 16 + (pixel & 0xFF) * 5) / 32;
}

// A white 32-bit image.
class Image {
public:
    Image(int width, int height)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, Rgb(255, 255, 255)) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    u8* Bits() { return reinterpret_cast<u8*>(pixels_.data()); }
    std::ptrdiff_t BytesPerLine() const { return std::ptrdiff_t(width_) * 4; }
    u32 Pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

private:
    int width_, height_;
    std::vector<u32> pixels_;
};

TEST(FastRaster, LinesIncludeBothEndsAndClip) {
    Image image(20, 20);
    FastRaster raster(image.Bits(), image.Width(), image.Height(), image.BytesPerLine());
    raster.Line(2, 3, 12, 3, Rgb(0, 0, 255));
    raster.Line(-50, 10, 70, 10, Rgb(0, 0, 255));
    EXPECT_EQ(image.Pixel(2, 3), Rgb(0, 0, 255));
    EXPECT_EQ(image.Pixel(12, 3), Rgb(0, 0, 255));
    EXPECT_EQ(image.Pixel(13, 3), Rgb(255, 255, 255));
    EXPECT_EQ(image.Pixel(0, 10), Rgb(0, 0, 255));
    EXPECT_EQ(image.Pixel(19, 10), Rgb(0, 0, 255));
}

TEST(FastRaster, SmoothFillsAreOpaqueInsideAndBlendTheirRim) {
    Image image(40, 20);
    FastRaster raster(image.Bits(), image.Width(), image.Height(), image.BytesPerLine());
    // A rectangle from x 10.25 to 20.75 and y 4 to 12, and a hairline between two rows.
    RasterFigures figures;
    figures.points = {{10.25, 4}, {20.75, 4}, {20.75, 12}, {10.25, 12}, {10.25, 4}};
    figures.starts = {0};
    raster.FillEvenOddSmooth(figures, Rgb(0, 0, 0));
    EXPECT_EQ(image.Pixel(15, 8), Rgb(0, 0, 0));
    EXPECT_EQ(image.Pixel(11, 4), Rgb(0, 0, 0));
    EXPECT_EQ(image.Pixel(15, 12), Rgb(255, 255, 255));
    EXPECT_EQ(image.Pixel(9, 8), Rgb(255, 255, 255));
    // Three quarters of the rim pixels are covered: a grey a quarter of the way from black.
    EXPECT_EQ(Grey(image.Pixel(10, 8)), Grey(image.Pixel(20, 8)));
    EXPECT_NEAR(Grey(image.Pixel(10, 8)), 64, 2);

    RasterFigures line;
    line.points = {{25, 5.5}, {35, 5.5}};
    line.starts = {0};
    raster.StrokeFiguresSmooth(line, Rgb(0, 0, 0), nullptr);
    for (int x = 25; x <= 35; ++x) {
        EXPECT_NEAR(Grey(image.Pixel(x, 5)), 128, 2) << x;
        EXPECT_NEAR(Grey(image.Pixel(x, 6)), 128, 2) << x;
    }
    EXPECT_EQ(image.Pixel(36, 5), Rgb(255, 255, 255));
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
        Image image(kWidth, kHeight);
        FastRaster raster(image.Bits(), kWidth, kHeight, image.BytesPerLine());
        RasterFigures figures;
        for (const Box& b : {outer, hole}) {
            figures.starts.push_back(figures.points.size());
            figures.points.insert(figures.points.end(), {{b.left, b.top},
                                                         {b.right, b.top},
                                                         {b.right, b.bottom},
                                                         {b.left, b.bottom},
                                                         {b.left, b.top}});
        }
        raster.FillEvenOddSmooth(figures, Rgb(0, 0, 0));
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
                differing += image.Pixel(x, y) != Rgb(grey, grey, grey);
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST(FastRaster, DashedLinesFollowTheirPatternAcrossSegments) {
    Image image(20, 3);
    FastRaster raster(image.Bits(), image.Width(), image.Height(), image.BytesPerLine());
    const int lengths[] = {3, 2};
    DashWalk dashes(lengths, 2);
    RasterFigures figures;
    figures.points = {{0, 1}, {6, 1}, {14, 1}};
    figures.starts = {0};
    raster.StrokeFigures(figures, Rgb(0, 0, 0), &dashes);
    std::string row;
    for (int x = 0; x < 15; ++x)
        row += image.Pixel(x, 1) == Rgb(0, 0, 0) ? '#' : '.';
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
    Image whole(2000, 1000), clipped(2000, 1000);
    FastRaster all(whole.Bits(), 2000, 1000, whole.BytesPerLine());
    // Columns 0..699 of the rows 300..699.
    FastRaster window(clipped.Bits() + 300 * clipped.BytesPerLine(), 700, 400, clipped.BytesPerLine(), 300);
    const int lengths[] = {5, 3, 1, 3};
    for (const auto& l : lines) {
        all.Line(l[0], l[1], l[2], l[3], Rgb(0, 0, 0));
        window.Line(l[0], l[1], l[2], l[3], Rgb(0, 0, 0));
        RasterFigures figures;
        figures.points = {{l[0] + 3.0, l[1] + 0.0}, {l[2] + 3.0, l[3] + 0.0}, {l[2] + 3.0, l[3] - 90.0}};
        figures.starts = {0};
        DashWalk a(lengths, 4), b(lengths, 4);
        all.StrokeFigures(figures, Rgb(255, 0, 0), &a);
        window.StrokeFigures(figures, Rgb(255, 0, 0), &b);
    }
    int differing = 0, outside = 0;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 2000; ++x) {
            const bool in = x < 700 && y >= 300 && y < 700;
            if (in)
                differing += whole.Pixel(x, y) != clipped.Pixel(x, y);
            else
                outside += clipped.Pixel(x, y) != Rgb(255, 255, 255);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace velmar::raster
