// The screen drawing of paths, hotspots and containers, dash pens and the node overlay.
#include "RecordingDeviceContext.h"

#include "app/canvas/PaintCanvas.h"
#include "draw/DashPen.h"
#include "draw/DrawFlags.h"
#include "draw/DrawObject.h"
#include "draw/NodeHandles.h"
#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

using test::RecordingDeviceContext;

constexpr Matrix kIdentity{};

PathObject* Square(double size) {
    auto* path = new PathObject;
    path->MoveTo(0, 0);
    path->LineTo(0, size);
    path->LineTo(size, size);
    path->LineTo(size, 0);
    path->LineTo(0, 0);
    path->ClosePath();
    return path;
}

TEST(PathDraw, FillThenOwnStrokeThenBlueHairlineWhenSelected) {
    Document document;
    document.View.ZoomFactor = 1;
    PathObject* path = Square(10);
    path->SetPenWidth(10); // 10 points at 100 % are 17.6 pixels
    path->SetFillColor(0x123456);
    document.AddObject(path);
    RecordingDeviceContext dc;
    DrawObject(*path, dc, kIdentity, 0, PixelsPerPoint * document.View.ZoomFactor);
    ASSERT_EQ(dc.calls.size(), 8u);
    EXPECT_EQ(dc.calls[0], "nullpen");
    EXPECT_EQ(dc.calls[1], "brush 123456");
    EXPECT_EQ(dc.calls[2], "fill 0,0/6 0,10/2 10,10/2 10,0/2 0,0/3");
    EXPECT_EQ(dc.calls[3], "pen 18 000000");
    EXPECT_EQ(dc.calls[6], "pen 1 ff0000");
    EXPECT_EQ(dc.Count("stroke"), 2);
}

TEST(PathDraw, ThinPensTwoNodePathsAndConcept) {
    Document document;
    auto* line = new PathObject;
    line->MoveTo(0, 0);
    line->LineTo(100, 0);
    line->SetPenWidth(0.2); // 0.18 pixels at 50 %: the thinnest line, not skipped
    document.AddObject(line);
    RecordingDeviceContext dc;
    DrawObject(*line, dc, kIdentity, 0, PixelsPerPoint * document.View.ZoomFactor);
    EXPECT_EQ(dc.Count("fill"), 0); // two nodes are never filled
    EXPECT_EQ(dc.calls.front(), "pen 0 000000");

    PathObject* square = Square(10);
    document.AddObject(square); // selected
    RecordingDeviceContext conceptDc;
    DrawObject(*square, conceptDc, kIdentity, DrawConcept, PixelsPerPoint * document.View.ZoomFactor);
    EXPECT_EQ(conceptDc.Count("fill"), 0);
    EXPECT_EQ(conceptDc.calls.front(), "pen 1 ff0000"); // blue: selected
    EXPECT_EQ(conceptDc.Count("stroke"), 1);            // no second hairline in conceptDc display
}

TEST(PathDraw, DashedStrokeAndTextOutlineInConcept) {
    Document document;
    PathObject* path = Square(10);
    path->SetDashDot(3, 1, 0, 0, 0, 0, 0, 0);
    path->SetFill(false);
    document.AddObject(path);
    document.View.ZoomFactor = 1;
    RecordingDeviceContext dc;
    DrawObject(*path, dc, kIdentity, 0, PixelsPerPoint * document.View.ZoomFactor);
    EXPECT_EQ(dc.calls[0], "dash 1 000000 5 2"); // 3 and 1 points at 1.76 pixels per point
    RecordingDeviceContext text;
    DrawObject(*path, text, kIdentity, DrawConcept | DrawTextOutline,
               PixelsPerPoint * document.View.ZoomFactor);
    EXPECT_EQ(text.calls[1], "brush 000000"); // texts show filled black in conceptDc display
}

TEST(DashPen, WholeEntriesFollowTheExactRunningSum) {
    const u8 bytes[] = {3, 1};
    int entries[2];
    DashEntries(2, bytes, 20.0, entries);
    EXPECT_EQ(entries[0], 60);
    EXPECT_EQ(entries[1], 20);
    const u8 halves[] = {1, 1, 1, 1};
    int four[4];
    DashEntries(4, halves, 1.5, four); // exact sums 1.5, 3, 4.5, 6 round to 2, 3, 5, 6
    EXPECT_EQ(four[0], 2);
    EXPECT_EQ(four[1], 1);
    EXPECT_EQ(four[2], 2);
    EXPECT_EQ(four[3], 1);
    const u8 tiny[] = {1, 1};
    int small[2];
    DashEntries(2, tiny, 0.1, small);
    EXPECT_EQ(small[0], 1); // never below one pixel
    EXPECT_EQ(small[1], 1);
}

TEST(HotspotDraw, FrameInSelectionColours) {
    Hotspot hotspot;
    hotspot.SetArea(0, 10, 20, 0);
    RecordingDeviceContext dc;
    DrawObject(hotspot, dc, Matrix{1, 0, 0, -1, 0, 100}, 0, 0);
    EXPECT_EQ(dc.calls[0], "pen 1 8080ff");
    EXPECT_EQ(dc.calls[2], "stroke 0,90/6 20,90/2 20,100/2 0,100/2 0,90/2");
}

TEST(GroupDraw, HiddenLayersDrawNothing) {
    Document document;
    document.AddObject(Square(10));
    Layer* layer = document.LayerAt(0);
    layer->SetHidden(true);
    RecordingDeviceContext dc;
    DrawObject(document, dc, kIdentity, 0, PixelsPerPoint * document.View.ZoomFactor);
    EXPECT_TRUE(dc.calls.empty());
}

TEST(NodeHandles, SelectedStartOfClosedSubpathMarksItsLastNodeAndShowsIncomingHandles) {
    PathObject path;
    path.MoveTo(0, 0);
    path.LineTo(100, 0);
    path.CurveTo({100, 50}, {50, 100}, {0, 0});
    path.ClosePath();
    path.SelectNode(0, false);
    path.SetNodeType(4, path.GetNodeType(4) & ~0x80); // only the start is selected
    std::vector<platform::DevicePoint> pixels;
    for (u32 i = 0; i < path.CountNodes(); ++i)
        pixels.push_back({static_cast<int>(path.GetNode(i).x), static_cast<int>(path.GetNode(i).y)});
    RecordingDeviceContext dc;
    DrawNodeHandles(path, dc, pixels.data());
    EXPECT_TRUE(path.GetNodeType(4) & 0x80);
    EXPECT_TRUE(path.GetNodeType(2) & 0x40);
    EXPECT_TRUE(path.GetNodeType(3) & 0x40);
    EXPECT_EQ(dc.Count("ellipse"), 2);
    // The closing node gets a filled mark (nine lines around (0, 0)) on top of the start's.
    EXPECT_EQ(dc.Count("line -4 "), 18);
}

TEST(PaintCanvas, OrderOfFrameCrossLayersHandlesAndGuideLines) {
    Document document;
    document.Display.ShowCoordinateCross = 1;
    document.AddObject(Square(10));
    RecordingDeviceContext dc;
    PaintCanvas(document, dc, 200, 100);
    // Frame and cross first, the square, the inverted handles, then guide lines in yellow.
    EXPECT_EQ(dc.calls[0], "pen 1 646464");
    EXPECT_EQ(dc.Count("pen 1 00c8c8"), 1);
    EXPECT_EQ(dc.Count("invert on"), 1);
    EXPECT_EQ(dc.calls.back().rfind("line 0 ", 0), 0u);
    EXPECT_EQ(dc.Count("dotted 00ffff"), 1);
    // Lines every 100 pixels: rising from y = 0 and falling from y = 100 in a 100 pixel high area.
    EXPECT_EQ(dc.Count("line 0 0 200 "), 1);
    EXPECT_EQ(dc.Count("line 0 100 200 "), 1);
}

} // namespace
} // namespace velmar
