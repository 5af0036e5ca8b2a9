// Direct fills and hairlines on the target's pixels, whole or smooth.
#include "raster/RasterTarget.h"

#include <algorithm>

namespace velmar::raster {

RasterTarget::RasterTarget(u8* bits, int width, int rows, std::ptrdiff_t bytesPerLine, int top) {
    pixels_.emplace(bits, width, rows, bytesPerLine, top);
}

// The height is the end row in whole-image coordinates, which equals the number of rows only
// because a band starting below row 0 is refused first. On false, width and height keep their old
// values.
bool RasterTarget::ExactFills(int& width, int& height) const {
    if (!pixels_ || pixels_->Top() != 0)
        return false;
    width = pixels_->Width();
    height = pixels_->Bottom();
    return true;
}

void RasterTarget::Flatten(const DevicePoint* points, const u8* types, std::size_t count) {
    // The count is compared first, so neither std::equal reads past the stored list. The scale
    // belongs to the key because FlattenTrace depends on it. It starts at 0, which TraceScale
    // never returns (1 or 16), so the first call flattens even an empty list.
    const bool same = count == tracedTypes_.size() && tracedScale_ == TraceScale() &&
                      std::equal(types, types + count, tracedTypes_.begin()) &&
                      std::equal(points, points + count, tracedPoints_.begin());
    if (same)
        return;
    tracedPoints_.assign(points, points + count);
    tracedTypes_.assign(types, types + count);
    tracedScale_ = TraceScale();
    FlattenTrace(points, types, count, figures_, tracedScale_);
}

bool RasterTarget::Fill(const DevicePoint* points, const u8* types, std::size_t count, u32 colour) {
    // The check comes before Flatten, so a refused list leaves the stored figures and their key as
    // they were.
    if (!pixels_ || !WithinFastRange(points, count, TraceScale()))
        return false;
    Flatten(points, types, count);
    if (smooth_)
        pixels_->FillEvenOddSmooth(figures_, PixelColour(colour));
    else
        pixels_->FillEvenOdd(figures_, PixelColour(colour));
    return true;
}

bool RasterTarget::Stroke(const DevicePoint* points, const u8* types, std::size_t count, u32 colour,
                          DashWalk* dashes) {
    if (!pixels_ || !WithinFastRange(points, count, TraceScale()))
        return false;
    Flatten(points, types, count);
    if (smooth_)
        pixels_->StrokeFiguresSmooth(figures_, PixelColour(colour), dashes);
    else
        pixels_->StrokeFigures(figures_, PixelColour(colour), dashes);
    return true;
}

bool RasterTarget::FillKnown(const DevicePoint* points, const u8* types, std::size_t count,
                             const KnownFill& fill, u32 colour) {
    if (!pixels_)
        return false;
    // An empty fill counts as painted, even with points out of range; false would hand it to the
    // device.
    if (fill.count == 0)
        return true;
    // Whole pixels need only the spans: the points are not read, so their range does not matter
    // and the stored figures stay.
    if (!smooth_) {
        pixels_->FillSpans(fill.spans, fill.count, PixelColour(colour));
        return true;
    }
    if (!WithinFastRange(points, count, TraceScale()))
        return false;
    Flatten(points, types, count);
    pixels_->FillEvenOddSmooth(figures_, PixelColour(colour), fill.spans, fill.count);
    return true;
}

} // namespace velmar::raster
