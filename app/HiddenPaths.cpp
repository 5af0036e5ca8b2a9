// Back to front over the drawing: a bit mask of the band's pixels later fills paint, tested
// against the box an object can touch.
#include "app/HiddenPaths.h"

#include "draw/PathPixels.h"
#include "model/PathObject.h"

#include <algorithm>

namespace velmar {

// Works out which objects of a row band need drawing by walking them from front to back over a bit
// mask of covered pixels. Find resets the mask and asks Hidden about each object, which clips the
// box to the band and tests it. When fills count, a path that stays visible adds its own spans to
// the mask through AddFill. The parts not covered before are kept in fills_, where the path's
// entry refers to them by index. The result is turned back into painting order.
void HiddenPaths::Find(const std::vector<GraphicObject*>& objects, const std::vector<PixelBox>& boxes,
                       Matrix view, bool fills, int width, int top, int bottom) {
    width_ = std::max(width, 0);
    top_ = top;
    bottom_ = std::max(bottom, top);
    // Rounds up to whole 64-bit words: a width of 130 gives 193 / 64 = 3 words.
    wordsPerRow_ = (static_cast<std::size_t>(width_) + 63) / 64;
    covered_.assign(wordsPerRow_ * (bottom_ - top_), 0);
    fills_.clear();
    visible_.clear();
    for (std::size_t i = objects.size(); i-- > 0;) {
        Visible visible{i};
        if (!Hidden(*objects[i], boxes[i], view, fills, visible))
            visible_.push_back(visible);
    }
    std::reverse(visible_.begin(), visible_.end());
}

bool HiddenPaths::Hidden(GraphicObject& object, const PixelBox& box, Matrix view, bool fills,
                         Visible& visible) {
    // Without a known box the object is drawn and adds nothing to the mask.
    if (!box.known)
        return false;
    const int left = std::max(box.left, 0), top = std::max(box.top, top_);
    const int right = std::min(box.right, width_ - 1), bottom = std::min(box.bottom, bottom_ - 1);
    // The emptiness tests come first because Covered shifts and indexes with these bounds and
    // needs a real rectangle inside the band.
    if (left > right || top > bottom || Covered(left, top, right, bottom))
        return true;
    if (fills && object.GetKind() == KindPath)
        AddFill(static_cast<PathObject&>(object), view, visible);
    return false;
}

void HiddenPaths::AddFill(PathObject& path, Matrix view, Visible& visible) {
    const u32 n = path.CountNodes();
    if (!path.HasFill() || n <= 2)
        return;
    pixels_.resize(n);
    instructions_.resize(n);
    PathPixels(path, view, pixels_.data(), instructions_.data());
    platform::FlattenTrace(pixels_.data(), instructions_.data(), n, figures_);
    visible.spansBegin = fills_.size();
    spans_.Run(figures_, width_, top_, bottom_, [this](int y, int begin, int end) {
        // Has to run before Cover: once the span's bits are set, no uncovered run would be left to
        // keep.
        KeepUncovered(y, begin, end);
        Cover(y, begin, end);
    });
    visible.spansEnd = fills_.size();
    visible.spansKnown = true;
}

bool HiddenPaths::Covered(int left, int top, int right, int bottom) const {
    const std::size_t firstWord = left / 64, lastWord = right / 64;
    const u64 firstMask = ~0ull << (left % 64);
    // right is inclusive: for right = 130 the shift is 63 - 2 = 61, which leaves bits 0 to 2 of
    // word 2.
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
    // Steps between uncovered and covered runs. With pixels 3 to 5 covered, [0, 10) keeps {y, 0,
    // 3} and {y, 6, 10}.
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
    // The word may hold a match beyond end, hence the min; bits is not 0 here, as __builtin_ctzll
    // requires.
    return std::min(end, static_cast<int>(w * 64) + __builtin_ctzll(bits));
}

void HiddenPaths::Cover(int y, int begin, int end) {
    u64* row = &covered_[(y - top_) * wordsPerRow_];
    // The last pixel, not end, picks the word: a span ending at 128 stays in word 1 and does not
    // touch word 2.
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
