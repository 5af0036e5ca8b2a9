// The path, node, text, rectangle and ellipse tools through real mouse input on the main window.
// The view maps one point to one pixel (origin at pixel (100, 600), y up), so that every node
// lands on whole numbers and the resulting node lists are compared exactly.
#include "WindowFixture.h"
#include "app/DrawingAids.h"

#include "app/StatusBar.h"
#include "app/canvas/View.h"
#include "app/tools/ShapeTool.h"
#include "app/tools/Tools.h"
#include "core/Units.h"
#include "model/History.h"
#include "model/Layer.h"
#include "nativeformat/NativeWriter.h"
#include "text/TextObject.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace velmar::gui {
namespace {

constexpr int kPathButton = 1007, kNodeButton = 1008, kTextButton = 11111, kRectButton = 11112,
              kEllipseButton = 11113;

class DrawingToolsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Doc().View.ZoomFactor = 1 / PixelsPerPoint;
        Doc().View.ViewMatrix = Matrix{1, 0, 0, -1, 100, 600};
        UpdateInverseView(Doc());
        InvalidateCanvas(true);
        Settle();
    }
    void Settle() {
        QCoreApplication::processEvents();
        Canvas().RenderNow();
    }
    void ChooseTool(int button) {
        for (auto* b : Window().PaletteWidget().findChildren<QAbstractButton*>())
            if (b->property("controlId").toInt() == button)
                b->click();
    }
    // The pixel of document point (x, y) in this view.
    static QPoint At(double x, double y) { return {static_cast<int>(x) + 100, 600 - static_cast<int>(y)}; }

    // One path segment as the user draws it: press, release, move, press and release at the end.
    void Segment(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        Click(from);
        MoveTo(to, modifiers);
        Click(to, modifiers);
        Settle();
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        Press(from, modifiers);
        MoveTo((from + to) / 2, modifiers);
        MoveTo(to, modifiers);
        Release(to, modifiers);
        Settle();
    }

    // The objects of the current layer in order.
    u32 ObjectCount() { return Doc().CurrentLayer()->ChildCount(); }
    GraphicObject* Object(u32 i) { return Doc().CurrentLayer()->ChildAt(i); }
    PathObject* PathAt(u32 i) {
        GraphicObject* object = Object(i);
        return object && object->Kind() == ObjectKind::Path ? static_cast<PathObject*>(object) : nullptr;
    }
};

// "type x y" per node, the type byte in hexadecimal with its marks.
std::string Nodes(const PathObject* path) {
    if (!path)
        return "<no path>";
    std::string out;
    char entry[96];
    for (u32 i = 0; i < path->CountNodes(); ++i) {
        const Point p = path->GetNode(i);
        std::snprintf(entry, sizeof entry, "%s%x %.10g %.10g", i ? ", " : "", path->GetNodeType(i), p.x, p.y);
        out += entry;
    }
    return out;
}

TEST_F(DrawingToolsTest, PathToolDrawsSegmentsAndContinuesFromTheSnappedEnd) {
    ChooseTool(kPathButton);
    Segment(At(100, 300), At(200, 300));
    ASSERT_EQ(ObjectCount(), 1u);
    PathObject* path = PathAt(0);
    EXPECT_EQ(Nodes(path), "6 100 300, 2 200 300");
    EXPECT_EQ(StatusField(kStatusMessageField), "Pfad mit 2 Knoten");
    // Pressed 2 pixels beside the end: the next segment starts exactly there.
    Segment(At(202, 302), At(200, 400));
    EXPECT_EQ(StatusField(kStatusMessageField), "Pfad mit 3 Knoten");
    // And near the very first node: the path grows at its start.
    Segment(At(98, 301), At(100, 400));
    EXPECT_EQ(Nodes(path), "6 100 400, 2 100 300, 2 200 300, 2 200 400");
    EXPECT_TRUE(path->IsSelected());
    EXPECT_EQ(Doc().Tool.ToolState, ToolPath);

    // 6 pixels from the end is too far: a new path begins.
    Segment(At(206, 400), At(300, 400));
    ASSERT_EQ(ObjectCount(), 2u);
    EXPECT_EQ(Nodes(path), "6 100 400, 2 100 300, 2 200 300, 2 200 400");
    EXPECT_EQ(Nodes(PathAt(1)), "6 206 400, 2 300 400");
    EXPECT_FALSE(path->IsSelected());
}

TEST_F(DrawingToolsTest, AGrowingPathLeavesNoStaleFillOnTheScreen) {
    ChooseTool(kPathButton);
    Segment(At(100, 300), At(300, 300));
    Segment(At(300, 300), At(300, 100));
    // The fourth node folds back inside: part of the triangle's fill goes.
    Segment(At(300, 100), At(120, 280));
    ASSERT_EQ(ObjectCount(), 1u);
    const QImage shown = CanvasPicture();
    InvalidateCanvas(true);
    EXPECT_TRUE(CanvasPicture() == shown);
}

// A press outside the canvas (the palette, while the capture holds the mouse) and Escape drop the
// waiting segment instead of ending it far off the page.
TEST_F(DrawingToolsTest, PathToolDropsAWaitingSegmentOnEscapeOrAPressOutsideTheCanvas) {
    ChooseTool(kPathButton);
    Segment(At(100, 300), At(200, 300));
    ASSERT_EQ(ObjectCount(), 1u);
    Click(At(200, 300));
    MoveTo(At(250, 300));
    Click(QPoint(-30, 200));
    Settle();
    EXPECT_EQ(Nodes(PathAt(0)), "6 100 300, 2 200 300");
    EXPECT_FALSE(Doc().Tool.ToolState & MovingFlag);

    Click(At(200, 300));
    MoveTo(At(250, 350));
    QTest::keyClick(&Canvas(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(Doc().Tool.ToolState & MovingFlag);
    // The next two presses draw a segment from where they are, nothing left over.
    Segment(At(200, 300), At(200, 200));
    EXPECT_EQ(Nodes(PathAt(0)), "6 100 300, 2 200 300, 2 200 200");
}

TEST_F(DrawingToolsTest, PathToolSnapsToSubpathEndsButNotToLaterStarts) {
    // The path tool's own snapping alone: snapping to objects would take the later start too.
    TheDrawingAids().objectSnap = false;
    auto* path = new PathObject;
    path->MoveTo(0, 200);
    path->LineTo(50, 200);
    path->MoveTo(100, 200);
    path->LineTo(150, 200);
    Doc().AddObject(path);
    ChooseTool(kPathButton);
    Segment(At(100, 201), At(100, 250)); // the start of the second subpath: not a target
    ASSERT_EQ(ObjectCount(), 2u);
    EXPECT_EQ(Nodes(PathAt(1)), "6 100 201, 2 100 250");

    ChooseTool(1004); // the first path is no longer selected: select it again
    Click(At(25, 200));
    ChooseTool(kPathButton);
    Segment(At(51, 199), At(51, 150)); // the end of the first subpath
    EXPECT_EQ(Nodes(path), "6 0 200, 2 50 200, 2 51 150, 6 100 200, 2 150 200");
}

TEST_F(DrawingToolsTest, NewPathTakesTheCurrentStrokeOnlyWhileItIsOn) {
    struct Case {
        u32 strokeOn, fillOn;
        u32 strokeColour, fillColour;
        double penWidth;
    };
    const Case cases[] = {{1, 1, 0x0000FF, 0x00FF00, 2.0}, {0, 0, 0x000000, 0xAAAAAA, 0.25}};
    for (const Case& c : cases) {
        Doc().Style.StrokeOn = c.strokeOn;
        Doc().Style.FillOn = c.fillOn;
        Doc().Style.StrokeColor = 0x0000FF;
        Doc().Style.FillColor = 0x00FF00;
        Doc().Style.PenWidth = 2.0;
        Doc().Style.Dash[0] = 3;
        Doc().Style.Dash[1] = 1;
        ChooseTool(1004);
        Click(At(500, 100)); // nothing there: the selection is cleared
        ChooseTool(kPathButton);
        Segment(At(100, 100 + 50 * c.strokeOn), At(200, 100 + 50 * c.strokeOn));
        auto* path = static_cast<PathObject*>(Doc().Selection[0]);
        SCOPED_TRACE(c.strokeOn);
        EXPECT_EQ(path->HasStroke(), 1u);
        EXPECT_EQ(path->HasFill(), 1u);
        EXPECT_EQ(path->GetStrokeColor(), c.strokeColour);
        EXPECT_EQ(path->GetFillColor(), c.fillColour);
        EXPECT_EQ(path->GetPenWidth(), c.penWidth);
        EXPECT_EQ(path->GetDashCount(), c.strokeOn ? 2u : 0u);
    }
}

TEST_F(DrawingToolsTest, CtrlTurnsTheSegmentOntoFifteenDegreeSteps) {
    struct Case {
        int dx, dy;      // pointer offset in pixels (y down)
        double expected; // snapped direction in degrees
    };
    // 7.55° and 7.51° up to the right snap to 15°; 7.50° less a little stays at 0°; 187.55° goes to 195°.
    const Case cases[] = {{151, -20, 15}, {531, -70, 15}, {152, -20, 0}, {-151, 20, 195}};
    ChooseTool(kPathButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const QPoint from = At(200, 100 + 40 * ObjectCount()), to = from + QPoint(c.dx, c.dy);
        Click(from);
        MoveTo(to, Qt::ControlModifier);
        char status[64];
        std::snprintf(status, sizeof status, "Winkel: %g", c.expected);
        EXPECT_NE(StatusField(kStatusMessageField).find(status), std::string::npos)
            << StatusField(kStatusMessageField);
        Click(to, Qt::ControlModifier);
        const PathObject* path = PathAt(ObjectCount() - 1);
        ASSERT_NE(path, nullptr);
        const Point start = path->GetNode(0), end = path->GetNode(1);
        const double dx = end.x - start.x, dy = end.y - start.y;
        double angle = std::atan2(dy, dx) * 180 / M_PI;
        EXPECT_NEAR(angle < 0 ? angle + 360 : angle, c.expected, 1e-9);
        EXPECT_NEAR(std::hypot(dx, dy), std::hypot(c.dx, c.dy), 1e-9); // the length is kept
    }
}

TEST_F(DrawingToolsTest, RubberLineShowsLengthAndAngle) {
    ChooseTool(kPathButton);
    // 10 mm is 28.35 points: the line to the left ends at the pixel 28 points away, shown rounded;
    // the exact length comes from a Ctrl move, which keeps the distance to the pointer.
    Click(At(300, 300));
    MoveTo(At(200, 300));
    EXPECT_EQ(StatusField(kStatusMessageField), "Länge: 35,28 mm   Winkel: 180");
    MoveTo(At(300, 400));
    EXPECT_EQ(StatusField(kStatusMessageField), "Länge: 35,28 mm   Winkel: 90");
    MoveTo(At(400, 200));
    EXPECT_EQ(StatusField(kStatusMessageField), "Länge: 49,89 mm   Winkel: 315");
    // The line follows the pointer with the button up until the second press ends it.
    EXPECT_TRUE(Doc().Tool.ToolState & DragActive);
    Click(At(400, 200));
    EXPECT_FALSE(Doc().Tool.ToolState & (DragActive | MovingFlag));

    // Zoomed so that 10 mm are exactly 100 pixels: the status reads 10.
    Doc().View.ZoomFactor = 10 / PointsPerMillimetre / PixelsPerPoint;
    Doc().View.ViewMatrix = Matrix{10 / PointsPerMillimetre, 0, 0, -10 / PointsPerMillimetre, 100, 600};
    UpdateInverseView(Doc());
    Click({400, 300});
    MoveTo({300, 300});
    EXPECT_EQ(StatusField(kStatusMessageField), "Länge: 10 mm   Winkel: 180");
    Click({300, 300});
}

TEST_F(DrawingToolsTest, NodeToolDragsOneAnchor) {
    PathObject* rect = AddRectangle(100, 300, 200, 400);
    ChooseTool(kNodeButton);
    Settle();
    Drag(At(200, 400), At(230, 420)); // the top-right corner
    EXPECT_EQ(Nodes(rect), "6 100 300, 2 100 400, 82 230 420, 2 200 300, 3 100 300");
    EXPECT_EQ(Doc().Tool.ToolState, ToolNode);
    // The closed start drags its closing node along.
    Drag(At(100, 300), At(90, 290));
    EXPECT_EQ(Nodes(rect), "86 90 290, 2 100 400, 2 230 420, 2 200 300, 83 90 290");
}

TEST_F(DrawingToolsTest, NodeToolDragsAShownControlPointAlone) {
    auto* curve = new PathObject;
    curve->MoveTo(100, 300);
    curve->CurveTo({100, 350}, {150, 400}, {200, 400});
    Doc().AddObject(curve);
    ChooseTool(kNodeButton);
    Click(At(200, 400)); // selects the end: its handles show
    Settle();
    EXPECT_EQ(Nodes(curve), "6 100 300, 44 100 350, 44 150 400, 84 200 400");
    Drag(At(150, 400), At(160, 380));
    EXPECT_EQ(Nodes(curve), "6 100 300, 44 100 350, c4 160 380, 84 200 400");
    // The next press releases the grabbed handle; dragging the end takes its control point along.
    Drag(At(200, 400), At(210, 390));
    EXPECT_EQ(Nodes(curve), "6 100 300, 44 100 350, 44 170 370, 84 210 390");
}

TEST_F(DrawingToolsTest, ShiftTogglesNodesAndAPlainPressDragsThemAll) {
    PathObject* rect = AddRectangle(100, 300, 200, 400);
    ChooseTool(kNodeButton);
    Click(At(100, 400));
    Click(At(200, 400), Qt::ShiftModifier);
    EXPECT_EQ(Nodes(rect), "6 100 300, 82 100 400, 82 200 400, 2 200 300, 3 100 300");
    EXPECT_EQ(Doc().Tool.ToolState, ToolNode); // a toggle starts no drag
    Click(At(100, 400), Qt::ShiftModifier);
    EXPECT_EQ(Nodes(rect), "6 100 300, 2 100 400, 82 200 400, 2 200 300, 3 100 300");
    Click(At(100, 400), Qt::ShiftModifier);
    Drag(At(200, 400), At(200, 450)); // a selected node: both move
    EXPECT_EQ(Nodes(rect), "6 100 300, 82 100 450, 82 200 450, 2 200 300, 3 100 300");
}

TEST_F(DrawingToolsTest, NodeRubberBandReplacesOrWithShiftAddsToTheNodes) {
    PathObject* rect = AddRectangle(100, 300, 200, 400);
    ChooseTool(kNodeButton);
    Click(At(100, 300));
    Drag(At(150, 350), At(250, 450)); // around the top-right corner only
    EXPECT_EQ(Nodes(rect), "6 100 300, 2 100 400, 82 200 400, 2 200 300, 3 100 300");
    Drag(At(50, 450), At(150, 350), Qt::ShiftModifier); // adds the top-left corner
    EXPECT_EQ(Nodes(rect), "6 100 300, 82 100 400, 82 200 400, 2 200 300, 3 100 300");
    Drag(At(250, 250), At(150, 350)); // the bottom-right corner alone
    EXPECT_EQ(Nodes(rect), "6 100 300, 2 100 400, 2 200 400, 82 200 300, 3 100 300");
}

TEST_F(DrawingToolsTest, NodeToolPicksAPathUnderThePointer) {
    PathObject* a = AddRectangle(100, 300, 200, 400);
    AddRectangle(300, 300, 400, 400);
    ChooseTool(1004);
    Click(At(500, 100)); // nothing selected
    ChooseTool(kNodeButton);
    Drag(At(100, 400), At(100, 410));
    ASSERT_EQ(Doc().Selection.Count(), 1u);
    EXPECT_EQ(Doc().Selection[0], a);
    EXPECT_EQ(Nodes(a), "6 100 300, 82 100 410, 2 200 400, 2 200 300, 3 100 300");
}

TEST_F(DrawingToolsTest, TheNodeMenuWorksOnTheNodesTheToolSelected) {
    PathObject* rect = AddRectangle(100, 300, 200, 400);
    ChooseTool(kNodeButton);
    Drag(At(150, 350), At(250, 450)); // the top-right corner
    bool enabled = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == "Löschen") {
                enabled = action->isEnabled();
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        menu->close();
    });
    QTest::mouseClick(&Canvas(), Qt::RightButton, {}, At(300, 200));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(Nodes(rect), "6 100 300, 2 100 400, 2 200 300, 3 100 300");
}

TEST_F(DrawingToolsTest, TextToolPlacesATextButNotOnAText) {
    Doc().Style.Font.Assign("DejaVu Sans");
    Doc().Style.TextSize = 20;
    Doc().Style.Bold = 1;
    Doc().Style.FillColor = 0x0000FF;
    Doc().Style.StrokeOn = 0;
    ChooseTool(kTextButton);
    Click(At(100, 300));
    ASSERT_EQ(ObjectCount(), 1u);
    ASSERT_EQ(Object(0)->Kind(), ObjectKind::Text);
    auto* text = static_cast<TextObject*>(Object(0));
    String native;
    WriteNative(*text, native);
    EXPECT_EQ(std::string(native.View()),
              "\r\nFillColor FF0000\r\nTextFont b DejaVu Sans\r\nTextSize 20\r\nText F 100 300 Text\r\n");
    EXPECT_EQ(StatusField(kStatusMessageField), "Text mit 4 Zeichen");
    EXPECT_TRUE(text->IsSelected());

    Click(At(105, 305)); // on the text: nothing new, and it is left alone
    EXPECT_EQ(ObjectCount(), 1u);
}

TEST_F(DrawingToolsTest, RectangleAndEllipseFollowTheDragAndCtrlMakesThemSquare) {
    struct Case {
        int button;
        Qt::KeyboardModifiers modifiers;
        QPoint to;
        const char* nodes;
    };
    const double k = 50 * kEllipseKappa, j = 25 * kEllipseKappa;
    char ellipse[256], circle[256];
    std::snprintf(ellipse, sizeof ellipse,
                  "6 100 325, 4 100 %.10g, 4 %.10g 350, 4 150 350, 4 %.10g 350, 4 200 %.10g, 4 200 325, "
                  "4 200 %.10g, 4 %.10g 300, 4 150 300, 4 %.10g 300, 4 100 %.10g, 5 100 325",
                  325 + j, 150 - k, 150 + k, 325 + j, 325 - j, 150 + k, 150 - k, 325 - j);
    std::snprintf(circle, sizeof circle,
                  "6 100 325, 4 100 %.10g, 4 %.10g 350, 4 125 350, 4 %.10g 350, 4 150 %.10g, 4 150 325, "
                  "4 150 %.10g, 4 %.10g 300, 4 125 300, 4 %.10g 300, 4 100 %.10g, 5 100 325",
                  325 + j, 125 - j, 125 + j, 325 + j, 325 - j, 125 + j, 125 - j, 325 - j);
    const Case cases[] = {
        {kRectButton, {}, At(200, 350), "6 100 300, 2 100 350, 2 200 350, 2 200 300, 3 100 300"},
        {kRectButton, Qt::ControlModifier, At(200, 350),
         "6 100 300, 2 100 350, 2 150 350, 2 150 300, 3 100 300"},
        {kEllipseButton, {}, At(200, 350), ellipse},
        {kEllipseButton, Qt::ControlModifier, At(200, 350), circle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nodes);
        ChooseTool(c.button);
        // Dragged from the top-right corner down to the left with the other corner: the corners
        // are sorted; the Ctrl square keeps its corner on the side of the pointer.
        const QPoint from = c.modifiers ? At(100, 300) : At(200, 300);
        const QPoint to = c.modifiers ? c.to : At(100, 350);
        const u32 before = ObjectCount();
        Drag(from, to, c.modifiers);
        EXPECT_EQ(StatusField(kStatusMessageField),
                  "Pfad mit " + std::to_string(PathAt(before)->CountNodes()) + " Knoten");
        ASSERT_EQ(ObjectCount(), before + 1);
        EXPECT_EQ(Nodes(PathAt(before)), c.nodes);
        EXPECT_EQ(PathAt(before)->GetFillColor(), 0xAAAAAAu); // the current style is not applied
    }
}

TEST_F(DrawingToolsTest, ShapeDragShowsItsSize) {
    ChooseTool(kRectButton);
    Press(At(100, 300));
    MoveTo(At(175, 250));
    EXPECT_EQ(StatusField(kStatusMessageField), "dx: 75   dy: 50");
    MoveTo(At(175, 250), Qt::ControlModifier);
    EXPECT_EQ(StatusField(kStatusMessageField), "dx: 50   dy: 50");
    Release(At(175, 250), Qt::ControlModifier);
    EXPECT_EQ(Nodes(PathAt(0)), "6 100 250, 2 100 300, 2 150 300, 2 150 250, 3 100 250");
}

// Every gesture that changes the drawing is one step: undo gives back the drawing before it, redo
// the drawing after it.
TEST_F(DrawingToolsTest, EachGestureIsOneUndoStep) {
    struct Case {
        const char* name;
        int button;
        std::function<void()> gesture;
    };
    const Case cases[] = {
        {"new path", kPathButton, [&] { Segment(At(400, 100), At(450, 100)); }},
        {"longer path", kPathButton, [&] { Segment(At(200, 400), At(250, 450)); }},
        {"node drag", kNodeButton, [&] { Drag(At(100, 400), At(120, 420)); }},
        {"text", kTextButton, [&] { Click(At(300, 200)); }},
        {"rectangle", kRectButton, [&] { Drag(At(300, 300), At(350, 350)); }},
        {"ellipse", kEllipseButton, [&] { Drag(At(400, 300), At(450, 350)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        AddRectangle(100, 300, 200, 400);
        auto* open = new PathObject;
        open->MoveTo(100, 450);
        open->LineTo(200, 400);
        Doc().AddObject(open);
        ChooseTool(1004);
        if (c.button == kNodeButton)
            Click(At(150, 300)); // the rectangle
        ChooseTool(c.button);
        Settle();
        String before;
        WriteNative(Doc(), before);
        c.gesture();
        String after;
        WriteNative(Doc(), after);
        ASSERT_NE(std::string(after.View()), std::string(before.View()));
        ASSERT_TRUE(Doc().GetHistory().Undo());
        String undone;
        WriteNative(Doc(), undone);
        EXPECT_EQ(std::string(undone.View()), std::string(before.View()));
        EXPECT_FALSE(Doc().GetHistory().CanUndo());
        ASSERT_TRUE(Doc().GetHistory().Redo());
        String redone;
        WriteNative(Doc(), redone);
        EXPECT_EQ(std::string(redone.View()), std::string(after.View()));
        ChooseTool(1004);
    }
}

TEST_F(DrawingToolsTest, DrawnShapesShowTheirFillAndOutline) {
    ChooseTool(kRectButton);
    Drag(At(100, 300), At(200, 350));
    ChooseTool(kEllipseButton);
    Drag(At(250, 300), At(350, 350));
    ChooseTool(kPathButton);
    Segment(At(400, 300), At(500, 300));
    Segment(At(500, 300), At(450, 380));
    ChooseTool(1004);
    Click(At(600, 100)); // nothing selected: the outlines show their own colour
    const QImage picture = CanvasPicture();
    picture.save(VELMAR_GUI_OUTPUT "/drawn-shapes.png");
    const QColor grey(170, 170, 170), black(0, 0, 0);
    // Somewhere within a pixel of the point: the outline colour.
    auto outlineNear = [&](double x, double y) {
        const QPoint p = At(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            if (QColor(picture.pixel(p + QPoint(0, dy))) == black)
                return true;
        return false;
    };
    EXPECT_EQ(QColor(picture.pixel(At(150, 325))), grey);
    EXPECT_TRUE(outlineNear(150, 350));
    EXPECT_EQ(QColor(picture.pixel(At(300, 325))), grey);
    EXPECT_TRUE(outlineNear(300, 350)); // the top of the ellipse
    EXPECT_TRUE(outlineNear(300, 300));
    EXPECT_EQ(QColor(picture.pixel(At(450, 320))), grey); // the open path is filled too
    EXPECT_TRUE(outlineNear(450, 300));
    EXPECT_NE(QColor(picture.pixel(At(225, 325))), grey); // between the shapes: no fill
}

} // namespace
} // namespace velmar::gui
