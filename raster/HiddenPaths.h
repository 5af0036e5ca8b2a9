// Which objects a repaint onto an exact raster may leave out in a band of rows: those wholly
// outside it and those whose every pixel there later opaque fills paint over anyway.
#pragma once

#include "core/Matrix.h"
#include "core/Types.h"
#include "raster/EvenOddFill.h"
#include "raster/PixelBox.h"

#include <vector>

namespace velmar {
class GraphicObject;
class PathObject;
} // namespace velmar

namespace velmar::raster {

class HiddenPaths {
public:
    // An object to draw, and the even-odd spans Find computed for its fill without the pixels
    // later fills paint over, when it did; while smooth, the runs of its box that no later fill
    // covers instead.
    struct Visible {
        std::size_t object = 0;
        std::size_t spansBegin = 0, spansEnd = 0;
        bool spansKnown = false;
    };

    // objects: the drawable objects in painting order with their pixel boxes, drawn with view
    // (fills: paths fill, which concept display does not) onto the rows [top, bottom) of a raster
    // width pixels wide whose fills are exactly the even-odd spans. Finds the objects that must be
    // drawn there; those rows stay the same without the others. With a traceScale above 1 the
    // raster draws smooth: a fill covers only the pixels inside it that none of its edges passes
    // through, which it paints opaque.
    void Find(const std::vector<GraphicObject*>& objects, const std::vector<PixelBox>& boxes, Matrix view,
              bool fills, int width, int top, int bottom, int traceScale = 1);
    // The objects to draw, in painting order; valid until the next Find.
    const std::vector<Visible>& VisibleObjects() const { return visible_; }
    // The spans of a visible object's fill (null when they are not known).
    const FillSpan* FillOf(const Visible& object, std::size_t& count) const {
        count = object.spansEnd - object.spansBegin;
        return object.spansKnown ? fills_.data() + object.spansBegin : nullptr;
    }

private:
    // Whether the object can be left out; adds a path's fill to the coverage and keeps its spans
    // in visible when it is drawn.
    bool Hidden(GraphicObject& object, const PixelBox& box, Matrix view, bool fills, Visible& visible);
    // box: the object's pixel box within the band.
    void AddFill(PathObject& path, Matrix view, const PixelBox& box, Visible& visible);
    bool Covered(int left, int top, int right, int bottom) const;
    void Cover(int y, int begin, int end);
    // Covers the pixels of the smooth fill's spans (rowSpans_) that no edge of figures_ passes
    // through, so that the fill paints them opaque.
    void CoverInterior();
    // Marks the pixels of the edges_ mask that the edge a-b passes through.
    void MarkEdgePixels(RasterPoint a, RasterPoint b);
    // Keeps the runs of [begin, end) on row y that no later fill paints over.
    void KeepUncovered(int y, int begin, int end);
    // The first x in [from, end) of a row of bits whose bit is covered (set), or end.
    static int NextWithBit(const u64* row, int from, int end, bool covered);
    // Sets the bits [begin, end) of a row of bits.
    static void SetBits(u64* row, int begin, int end);

    int width_ = 0, top_ = 0, bottom_ = 0, traceScale_ = 1;
    std::vector<FillSpan> rowSpans_; // a smooth fill's spans
    // The pixels its edges pass through: one bit per pixel of the rows [edgeTop_, edgeBottom_)
    // and the columns [edgeLeft_, edgeRight_) that its spans reach, rows of edgeWords_ words
    // from column edgeBase_.
    std::vector<u64> edges_;
    int edgeTop_ = 0, edgeBottom_ = 0, edgeLeft_ = 0, edgeRight_ = 0, edgeBase_ = 0;
    std::size_t edgeWords_ = 0;
    std::size_t wordsPerRow_ = 0;
    std::vector<u64> covered_; // one bit per pixel of the band: painted by a fill drawn later
    std::vector<platform::DevicePoint> pixels_;
    std::vector<u8> instructions_;
    RasterFigures figures_;
    EvenOddSpans spans_;
    std::vector<FillSpan> fills_; // the uncovered spans of every visible fill, back to front
    std::vector<Visible> visible_;
};

} // namespace velmar::raster
