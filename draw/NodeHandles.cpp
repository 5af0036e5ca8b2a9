// Counting the selected anchors, marking the handles to show, drawing the marks.
#include "draw/NodeHandles.h"

#include "draw/Marks.h"
#include "model/PathObject.h"

namespace velmar {

namespace {

constexpr u8 kHandlesShown = 0x40;
constexpr u8 kNodeSelected = 0x80;
constexpr u32 kBlue = 0xFF0000; // RGB(0, 0, 255) with red in the low byte

bool IsBezier(u8 type) {
    return (type & 6) == 4;
}

// The last node of the subpath that starts at start.
u32 SubpathEnd(const PathObject& path, u32 start) {
    return path.NextSubpathStart(start) - 1;
}

void ShowHandlesOf(PathObject& path, u32 first) {
    path.SetNodeType(first, path.GetNodeType(first) | kHandlesShown);
    path.SetNodeType(first + 1, path.GetNodeType(first + 1) | kHandlesShown);
}

// Shows the next triple's handles when at least two more nodes follow and the next is a Bézier.
void ShowFollowingHandles(PathObject& path, u32 anchor) {
    const u32 n = path.CountNodes();
    if (anchor + 2 < n && IsBezier(path.GetNodeType(anchor + 1)))
        ShowHandlesOf(path, anchor + 1);
}

} // namespace

void DrawNodeHandles(PathObject& path, platform::DeviceContext& dc, const platform::DevicePoint* pixels) {
    const u32 n = path.CountNodes();
    u32 selected = 0;
    u32 last = 0;
    for (u32 i = 0; i < n; ++i) {
        const u8 type = path.GetNodeType(i);
        if (IsBezier(type)) {
            i += 2;
            if (i < n && (path.GetNodeType(i) & kNodeSelected)) {
                ++selected;
                last = i;
            }
        } else if ((type & 6) == 6) {
            if (!(type & kNodeSelected))
                continue;
            const u32 end = SubpathEnd(path, i);
            if (end != i && (path.GetNodeType(end) & 1)) {
                path.SetNodeType(end, path.GetNodeType(end) | kNodeSelected);
            } else {
                ++selected;
                last = i;
            }
        } else if (type & kNodeSelected) {
            ++selected;
            last = i;
        }
    }
    if (selected == 1) {
        if (IsBezier(path.GetNodeType(last)) && last >= 2)
            ShowHandlesOf(path, last - 2);
        ShowFollowingHandles(path, last);
    }

    dc.SelectSolidPen(1, kBlue);
    // The device's own brush, white: hollow marks hide what lies under them.
    dc.SelectSolidBrush(0xFFFFFF);
    for (u32 i = 0; i < n; ++i) {
        const u8 type = path.GetNodeType(i);
        if (IsBezier(type)) {
            if (i + 2 >= n)
                break;
            if ((type & kHandlesShown) && i > 0) {
                dc.Line(pixels[i - 1].x, pixels[i - 1].y, pixels[i].x, pixels[i].y);
                CircleMark(dc, pixels[i].x, pixels[i].y);
                dc.Line(pixels[i + 2].x, pixels[i + 2].y, pixels[i + 1].x, pixels[i + 1].y);
                CircleMark(dc, pixels[i + 1].x, pixels[i + 1].y);
            }
            i += 2;
        }
        if (path.GetNodeType(i) & kNodeSelected)
            FilledSquareMark(dc, pixels[i].x, pixels[i].y);
        else
            HollowSquareMark(dc, pixels[i].x, pixels[i].y);
    }
}

} // namespace velmar
