// Back to front over the drawing: a bit mask of the pixels later fills paint, tested against the
// rectangle a path can touch (its pixels widened by the pen).
#include "app/HiddenPaths.h"

#include "app/DrawFlags.h"
#include "app/PathPixels.h"
#include "core/RoundTo.h"
#include "model/Document.h"
#include "model/PathObject.h"

#include <algorithm>
#include <cmath>

namespace velmar {

void HiddenPaths::Find(const std::vector<GraphicObject*>& objects, Matrix view, u32 drawFlags, int width,
                       int height, std::vector<u8>& hidden) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    wordsPerRow_ = (static_cast<std::size_t>(width_) + 63) / 64;
    covered_.assign(wordsPerRow_ * height_, 0);
    hidden.assign(objects.size(), 0);
    fills_.clear();
    fillRanges_.assign(objects.size(), Range{});
    // The node overlay marks handles in the path as it draws: never leave it out.
    if (drawFlags & DrawNodes)
        return;
    // Only the plain drawing of paths fills (concept display draws outlines alone).
    const bool fills = drawFlags == 0;
    // The objects lie all over the heap: fetch an object and then its points ahead of their turn.
    constexpr std::size_t kObjectAhead = 8, kPointsAhead = 4;
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (i >= kObjectAhead)
            __builtin_prefetch(objects[i - kObjectAhead]);
        if (i >= kPointsAhead)
            PrefetchNodes(*objects[i - kPointsAhead]);
        if (objects[i]->GetKind() == KindPath)
            hidden[i] = Hidden(*static_cast<PathObject*>(objects[i]), i, view, fills);
    }
}

const platform::FillSpan* HiddenPaths::FillOf(std::size_t object, std::size_t& count) const {
    const Range& range = fillRanges_[object];
    count = range.end - range.begin;
    return range.known ? fills_.data() + range.begin : nullptr;
}

bool HiddenPaths::Hidden(PathObject& path, std::size_t object, Matrix view, bool fills) {
    const u32 n = path.CountNodes();
    if (n == 0)
        return true;
    pixels_.resize(n);
    instructions_.resize(n);
    PathPixels(path, view, pixels_.data(), instructions_.data());
    if (!platform::WithinFastRange(pixels_.data(), n))
        return false;
    // A line one pixel wide stays within a pixel of the points, a wider pen within half its
    // width and a little for round ends.
    const Document* document = path.GetDocument();
    const double pen =
        document ? std::fabs(path.GetPenWidth() * PixelsPerPoint * document->View.ZoomFactor) : 1;
    if (!(pen < 1e5))
        return false;
    const int margin = pen < 1.5 ? 1 : static_cast<int>(pen / 2) + 2;
    int left = pixels_[0].x, right = left, top = pixels_[0].y, bottom = top;
    for (u32 i = 1; i < n; ++i) {
        left = std::min(left, pixels_[i].x);
        right = std::max(right, pixels_[i].x);
        top = std::min(top, pixels_[i].y);
        bottom = std::max(bottom, pixels_[i].y);
    }
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    right = std::min(right + margin, width_ - 1);
    bottom = std::min(bottom + margin, height_ - 1);
    if (left > right || top > bottom || Covered(left, top, right, bottom))
        return true;
    if (fills && path.HasFill() && n > 2) {
        platform::FlattenTrace(pixels_.data(), instructions_.data(), n, figures_);
        Range& range = fillRanges_[object];
        range.begin = fills_.size();
        spans_.Run(figures_, width_, height_, [this](int y, int begin, int end) {
            KeepUncovered(y, begin, end);
            Cover(y, begin, end);
        });
        range.end = fills_.size();
        range.known = true;
    }
    return false;
}

bool HiddenPaths::Covered(int left, int top, int right, int bottom) const {
    const std::size_t firstWord = left / 64, lastWord = right / 64;
    const u64 firstMask = ~0ull << (left % 64);
    const u64 lastMask = ~0ull >> (63 - right % 64);
    for (int y = top; y <= bottom; ++y) {
        const u64* row = &covered_[y * wordsPerRow_];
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
    const u64* row = &covered_[y * wordsPerRow_];
    for (int x = NextWithBit(row, begin, end, false); x < end;) {
        const int stop = NextWithBit(row, x, end, true);
        fills_.push_back({y, x, stop});
        x = NextWithBit(row, stop, end, false);
    }
}

int HiddenPaths::NextWithBit(const u64* row, int from, int end, bool covered) const {
    if (from >= end)
        return end;
    const std::size_t lastWord = (end - 1) / 64;
    std::size_t w = from / 64;
    u64 bits = (covered ? row[w] : ~row[w]) & (~0ull << (from % 64));
    while (bits == 0) {
        if (++w > lastWord)
            return end;
        bits = covered ? row[w] : ~row[w];
    }
    return std::min(end, static_cast<int>(w * 64) + __builtin_ctzll(bits));
}

void HiddenPaths::Cover(int y, int begin, int end) {
    u64* row = &covered_[y * wordsPerRow_];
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

} // namespace velmar
