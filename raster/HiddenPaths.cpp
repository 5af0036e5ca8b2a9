// Back to front over the drawing: a bit mask of the band's pixels later fills paint, tested
// against the box an object can touch.
#include "raster/HiddenPaths.h"

#include "model/PathObject.h"
#include "model/Visit.h"
#include "raster/PathPixels.h"
#include "text/TextObject.h"

#include <algorithm>

namespace velmar::raster {

// Walks from the topmost object down, so that when an object is tested, covered_ holds just the
// fills painted after it. boxes runs parallel to objects, one box for each index.
void HiddenPaths::Find(const std::vector<GraphicObject*>& objects, const std::vector<PixelBox>& boxes,
                       Matrix view, bool fills, int width, int top, int bottom, int traceScale) {
    traceScale_ = std::max(traceScale, 1);
    width_ = std::max(width, 0);
    top_ = top;
    bottom_ = std::max(bottom, top);
    wordsPerRow_ = (static_cast<std::size_t>(width_) + 63) / 64;
    covered_.assign(wordsPerRow_ * (bottom_ - top_), 0);
    fills_.clear();
    visible_.clear();
    for (std::size_t i = objects.size(); i-- > 0;) {
        Visible visible{i};
        if (!Hidden(*objects[i], boxes[i], view, fills, visible))
            visible_.push_back(visible);
    }
    // Painting needs the opposite of the order collected. The spans are kept as indexes into
    // fills_, which is not reordered, so they stay valid.
    std::reverse(visible_.begin(), visible_.end());
}

bool HiddenPaths::Hidden(GraphicObject& object, const PixelBox& box, Matrix view, bool fills,
                         Visible& visible) {
    // An object of unknown extent is drawn and hides nothing itself, since AddFill is not reached.
    if (!box.known)
        return false;
    // The box is inclusive, width_ and bottom_ are not: columns 10 to 120 on a raster 100 wide
    // become 10 to 99. The clamping also keeps Covered within the mask.
    const int left = std::max(box.left, 0), top = std::max(box.top, top_);
    const int right = std::min(box.right, width_ - 1), bottom = std::min(box.bottom, bottom_ - 1);
    if (left > right || top > bottom || Covered(left, top, right, bottom))
        return true;
    // This comes after the Covered test, or a fill would hide its own object.
    if (PathObject* path = fills ? As<PathObject>(object) : nullptr)
        AddFill(*path, view, {left, top, right, bottom, true}, visible);
    return false;
}

void HiddenPaths::AddFill(PathObject& path, Matrix view, const PixelBox& box, Visible& visible) {
    // Two nodes enclose no area. Returning here leaves spansKnown false, so FillOf gives null for
    // the object.
    const u32 n = path.CountNodes();
    if (!path.HasFill() || n <= 2)
        return;
    pixels_.resize(n);
    instructions_.resize(n);
    PathPixels(path, view, pixels_.data(), instructions_.data(), traceScale_);
    FlattenTrace(pixels_.data(), instructions_.data(), n, figures_, traceScale_);
    if (traceScale_ > 1) {
        // The smooth fill may paint where no later fill covers its box, its own cover aside.
        visible.spansBegin = fills_.size();
        // Runs are half open, hence the 1 added to the inclusive right column.
        for (int y = box.top; y <= box.bottom; ++y)
            KeepUncovered(y, box.left, box.right + 1);
        visible.spansEnd = fills_.size();
        visible.spansKnown = true;
        rowSpans_.clear();
        spans_.Run(figures_, width_, top_, bottom_, [this](int y, int begin, int end) {
            rowSpans_.push_back({y, begin, end});
        });
        // The cover follows KeepUncovered, so the object's own interior is not cut out of its
        // runs.
        CoverInterior();
        return;
    }
    visible.spansBegin = fills_.size();
    spans_.Run(figures_, width_, top_, bottom_, [this](int y, int begin, int end) {
        // Kept before covered, for the same reason. If later fills hold [10, 20), a span [5, 25)
        // keeps [5, 10) and [20, 25), and then all of it is covered.
        KeepUncovered(y, begin, end);
        Cover(y, begin, end);
    });
    visible.spansEnd = fills_.size();
    visible.spansKnown = true;
}

namespace {

// A little more than rounding may move a crossing by.
constexpr double kEdgeSlack = 1e-6;

// The cast cuts towards zero, so negative fractions need one less: -0.5 gives 0, then -1.
int FloorInt(double v) {
    const int i = static_cast<int>(v);
    return i > v ? i - 1 : i;
}

} // namespace

// Errs towards marking too much: a surplus mark only leaves a pixel uncovered and an object drawn
// needlessly, while a missing one could drop an object that shows through.
void HiddenPaths::MarkEdgePixels(RasterPoint a, RasterPoint b) {
    if (a.y > b.y)
        std::swap(a, b);
    const double upper = a.y - kEdgeSlack, lower = b.y + kEdgeSlack;
    if (!(lower >= edgeTop_ && upper < edgeBottom_))
        return;
    const int first = std::max(edgeTop_, FloorInt(upper)), last = std::min(edgeBottom_ - 1, FloorInt(lower));
    // A level edge has no slope; its whole width from a.x to b.x is marked instead.
    const double step = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0;
    for (int y = first; y <= last; ++y) {
        // The stretch of the edge within the row, as the pixels it passes through.
        double x1 = a.x, x2 = b.x;
        if (b.y > a.y) {
            // From (1.5, 0.5) to (4.5, 2.5) the step is 1.5; row 0 sees x from 1.5 to 2.25 and
            // marks pixels 1 and 2.
            x1 = a.x + (std::clamp(static_cast<double>(y), a.y, b.y) - a.y) * step;
            x2 = a.x + (std::clamp(static_cast<double>(y + 1), a.y, b.y) - a.y) * step;
        }
        // With the slack, an upright edge exactly at x = 3 marks both neighbours, pixels 2 and 3.
        const int left = std::max(edgeLeft_, FloorInt(std::min(x1, x2) - kEdgeSlack));
        const int right = std::min(edgeRight_, FloorInt(std::max(x1, x2) + kEdgeSlack) + 1);
        if (left < right)
            SetBits(&edges_[(y - edgeTop_) * edgeWords_], left - edgeBase_, right - edgeBase_);
    }
}

void HiddenPaths::CoverInterior() {
    // A pixel whose centre is inside and through whose square no edge passes is inside wholly.
    // The edges' pixels are marked in a bit mask over the spans' rows and columns.
    if (rowSpans_.empty())
        return;
    // Relies on the spans arriving in ascending rows.
    edgeTop_ = rowSpans_.front().y;
    edgeBottom_ = rowSpans_.back().y + 1;
    edgeLeft_ = width_, edgeRight_ = 0;
    for (const FillSpan& span : rowSpans_)
        edgeLeft_ = std::min(edgeLeft_, span.begin), edgeRight_ = std::max(edgeRight_, span.end);
    // Rounded down to a whole word, so mask columns start at a word's first bit: columns [70, 200)
    // give base 64 and 3 words.
    edgeBase_ = edgeLeft_ & ~63;
    edgeWords_ = static_cast<std::size_t>(edgeRight_ - edgeBase_ + 63) / 64;
    edges_.assign(edgeWords_ * static_cast<std::size_t>(edgeBottom_ - edgeTop_), 0);
    for (std::size_t f = 0; f < figures_.Count(); ++f) {
        const std::size_t begin = figures_.Begin(f), end = figures_.End(f);
        if (end - begin < 2)
            continue;
        // The last point joins the first, closing the figure.
        for (std::size_t i = begin; i < end; ++i)
            MarkEdgePixels(figures_.points[i], figures_.points[i + 1 < end ? i + 1 : begin]);
    }
    for (const FillSpan& span : rowSpans_) {
        const u64* edges = &edges_[(span.y - edgeTop_) * edgeWords_];
        const int end = span.end - edgeBase_;
        // Covers the runs between marks: a span [70, 80) with 70 and 79 marked covers [71, 79).
        for (int x = NextWithBit(edges, span.begin - edgeBase_, end, false); x < end;) {
            const int stop = NextWithBit(edges, x, end, true);
            Cover(span.y, x + edgeBase_, stop + edgeBase_);
            x = NextWithBit(edges, stop, end, false);
        }
    }
}

// Bounds are inclusive and must be clipped and not empty. For columns 70 to 130, the masks take
// bits 6 and up of word 1 and bits 0 to 2 of word 2.
bool HiddenPaths::Covered(int left, int top, int right, int bottom) const {
    const std::size_t firstWord = left / 64, lastWord = right / 64;
    const u64 firstMask = ~0ull << (left % 64);
    const u64 lastMask = ~0ull >> (63 - right % 64);
    for (int y = top; y <= bottom; ++y) {
        const u64* row = &covered_[(y - top_) * wordsPerRow_];
        if (firstWord == lastWord) {
            const u64 mask = firstMask & lastMask;
            if ((row[firstWord] & mask) != mask)
                return false;
            continue;
        }
        if ((row[firstWord] & firstMask) != firstMask || (row[lastWord] & lastMask) != lastMask)
            return false;
        for (std::size_t w = firstWord + 1; w < lastWord; ++w)
            if (row[w] != ~0ull)
                return false;
    }
    return true;
}

void HiddenPaths::KeepUncovered(int y, int begin, int end) {
    const u64* row = &covered_[(y - top_) * wordsPerRow_];
    for (int x = NextWithBit(row, begin, end, false); x < end;) {
        const int stop = NextWithBit(row, x, end, true);
        fills_.push_back({y, x, stop});
        x = NextWithBit(row, stop, end, false);
    }
}

// Searches a word at a time, inverting the words when a clear bit is wanted.
int HiddenPaths::NextWithBit(const u64* row, int from, int end, bool covered) {
    if (from >= end)
        return end;
    const std::size_t lastWord = (end - 1) / 64;
    std::size_t w = from / 64;
    u64 bits = (covered ? row[w] : ~row[w]) & (~0ull << (from % 64));
    // Also ensures that the bit count below never gets zero, for which it is undefined.
    while (bits == 0) {
        if (++w > lastWord)
            return end;
        bits = covered ? row[w] : ~row[w];
    }
    // The bit found may lie beyond end in the last word, hence the minimum.
    return std::min(end, static_cast<int>(w * 64) + __builtin_ctzll(bits));
}

void HiddenPaths::Cover(int y, int begin, int end) {
    SetBits(&covered_[(y - top_) * wordsPerRow_], begin, end);
}

// Needs begin < end: an empty run at 0 would make last negative and the shift below invalid.
void HiddenPaths::SetBits(u64* row, int begin, int end) {
    const int last = end - 1;
    const std::size_t firstWord = begin / 64, lastWord = last / 64;
    const u64 firstMask = ~0ull << (begin % 64);
    const u64 lastMask = ~0ull >> (63 - last % 64);
    if (firstWord == lastWord) {
        row[firstWord] |= firstMask & lastMask;
        return;
    }
    row[firstWord] |= firstMask;
    for (std::size_t w = firstWord + 1; w < lastWord; ++w)
        row[w] = ~0ull;
    row[lastWord] |= lastMask;
}

} // namespace velmar::raster
