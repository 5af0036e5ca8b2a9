// Which paths a repaint onto an exact raster may leave out: those wholly outside it and those
// whose every pixel later opaque fills paint over anyway.
#pragma once

#include "core/Matrix.h"
#include "core/Types.h"
#include "platform/EvenOddFill.h"

#include <vector>

namespace velmar {

class GraphicObject;
class PathObject;

class HiddenPaths {
public:
    // objects: the drawable objects in painting order, drawn with view and drawFlags onto a
    // width × height raster whose fills are exactly the even-odd spans. Sets hidden[i] for the
    // objects that need not be drawn; the picture stays the same without them.
    void Find(const std::vector<GraphicObject*>& objects, Matrix view, u32 drawFlags, int width, int height,
              std::vector<u8>& hidden);
    // The even-odd spans Find computed for the fill of objects[object] without the pixels later
    // fills paint over, if it did (null otherwise); valid until the next Find.
    const platform::FillSpan* FillOf(std::size_t object, std::size_t& count) const;

private:
    // Whether the path can be left out; adds its fill to the coverage and keeps its spans for
    // objects[object] when it is drawn.
    bool Hidden(PathObject& path, std::size_t object, Matrix view, bool fills);
    bool Covered(int left, int top, int right, int bottom) const;
    void Cover(int y, int begin, int end);
    // Keeps the runs of [begin, end) on row y that no later fill paints over.
    void KeepUncovered(int y, int begin, int end);
    // The first x in [from, end) whose coverage bit is covered, or end.
    int NextWithBit(const u64* row, int from, int end, bool covered) const;

    int width_ = 0, height_ = 0;
    std::size_t wordsPerRow_ = 0;
    std::vector<u64> covered_; // one bit per pixel: painted by a fill drawn later
    std::vector<platform::DevicePoint> pixels_;
    std::vector<u8> instructions_;
    platform::RasterFigures figures_;
    platform::EvenOddSpans spans_;
    std::vector<platform::FillSpan> fills_; // the uncovered spans of every visible fill, back to front
    struct Range {
        std::size_t begin = 0, end = 0;
        bool known = false;
    };
    std::vector<Range> fillRanges_; // per object: its spans in fills_
};

} // namespace velmar
