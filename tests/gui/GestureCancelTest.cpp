// Escape during every kind of canvas gesture, through the real window: the drawing's bytes, the
// selection, the view and the history are as before the press, and the release does nothing.
#include "WindowFixture.h"

#include "app/tools/Tools.h"
#include "model/History.h"
#include "model/Selection.h"
#include "nativeformat/NativeWriter.h"

#include <QTest>
#include <functional>
#include <vector>

namespace velmar::gui {
namespace {

class GestureCancelTest : public WindowTest {
protected:
    // Pending events come first, as they may still change what is shown; then the canvas is drawn
    // at once, so a picture taken next is not an old one.
    void Settle() {
        QCoreApplication::processEvents();
        Canvas().RenderNow();
    }
    // Comparing the complete written form catches a change in any saved property, not just in the
    // shapes' positions.
    std::string DocumentBytes() {
        String out;
        WriteNative(Doc(), out);
        return std::string(out.View());
    }
    std::vector<GraphicObject*> SelectionNow() { return {Doc().Selection.begin(), Doc().Selection.end()}; }
    // Takes fractions of the selection box: (0, 0) is its lower left corner, (1, 1) the upper
    // right and (0.5, 0.5) the middle. The box must be up to date, so it is read only when the
    // press is due.
    QPoint BoxPixel(double fx, double fy) {
        const Rect& box = Doc().Tool.SelectionBox;
        return PixelOf(box.left + (box.right - box.left) * fx, box.bottom + (box.top - box.bottom) * fy);
    }
};

TEST_F(GestureCancelTest, EscapeUndoesEveryGestureAndTheReleaseDoesNothing) {
    struct Case {
        const char* name;
        u32 tool;
        bool selected;                 // the square is selected before the press
        std::function<QPoint()> press; // where the gesture starts
        bool clickFirst = false;       // the path tool's segment waits after a click
    };
    PathObject* square = nullptr;
    PathObject* curve = nullptr;
    // The square covers 100 to 200 by 400 to 500, so (120, 420) lies in its body and (100, 400) on
    // a node. (330, 450) is the curve's first control point, and (500, 300) touches neither shape.
    const std::vector<Case> cases = {
        {"Verschieben am Mittelgriff", ToolSelect, true, [&] { return BoxPixel(0.5, 0.5); }},
        {"Skalieren am Eckgriff", ToolSelect, true, [&] { return BoxPixel(1, 1); }},
        {"Skalieren am Seitengriff", ToolSelect, true, [&] { return BoxPixel(1, 0.5); }},
        {"Ziehen am Körper", ToolSelect, true, [&] { return PixelOf(120, 420); }},
        {"Greifen und Ziehen", ToolSelect, false, [&] { return PixelOf(120, 420); }},
        {"Gummiband", ToolSelect, true, [&] { return PixelOf(500, 300); }},
        {"Rechteck", ToolRect, true, [&] { return PixelOf(500, 300); }},
        {"Ellipse", ToolEllipse, true, [&] { return PixelOf(500, 300); }},
        {"Knoten ziehen", ToolNode, true, [&] { return PixelOf(100, 400); }},
        {"Knoten-Gummiband", ToolNode, true, [&] { return PixelOf(150, 300); }},
        {"Kontrollpunkt ziehen", ToolNode, false, [&] { return PixelOf(330, 450); }},
        {"Pfadsegment", ToolPath, true, [&] { return PixelOf(500, 300); }, true},
        {"Rollen", ToolScroll, true, [&] { return PixelOf(500, 300); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        SetTool(Doc(), ToolSelect);
        square = AddRectangle(100, 400, 200, 500);
        curve = new PathObject;
        curve->MoveTo(300, 400);
        curve->CurveTo({330, 450}, {370, 450}, {400, 400});
        curve->SetNodeType(1, curve->GetNodeType(1) | NodeHandles); // its control points shown
        Doc().AddObject(curve);
        Deselect(Doc(), nullptr);
        // A node case without the square works on the curve instead. The grabbing case starts with
        // nothing selected, so Escape must also take back the selection that the press makes.
        if (c.selected)
            AddToSelectionForTest(square);
        else if (c.tool == ToolNode)
            AddToSelectionForTest(curve);
        SetTool(Doc(), c.tool);
        Settle();
        // Drops whatever the preparation recorded, so an undo count of 0 at the end means that the
        // gesture itself left no step.
        Doc().GetHistory().Clear();
        const std::string bytes = DocumentBytes();
        const std::vector<GraphicObject*> selection = SelectionNow();
        const Matrix view = Doc().View.ViewMatrix;
        const QImage before = CanvasPicture();

        const QPoint at = c.press(), to = at + QPoint(37, 23);
        if (c.clickFirst)
            Click(at);
        else
            Press(at);
        MoveTo(at + QPoint(10, 5));
        MoveTo(to);
        // Proves that a drag is really under way. Without this, a press that missed its target
        // would pass every check below.
        ASSERT_TRUE(Doc().Tool.ToolState & DragActive);
        QTest::keyClick(&Canvas(), Qt::Key_Escape);
        // After a click the button is already up, so only the pressed gestures have a release left
        // to deliver.
        if (!c.clickFirst)
            Release(to);
        Settle();

        EXPECT_EQ(DocumentBytes(), bytes);
        EXPECT_EQ(SelectionNow(), selection);
        EXPECT_EQ(Doc().View.ViewMatrix, view);
        EXPECT_EQ(Doc().GetHistory().UndoCount(), 0u);
        // Equality with the bare tool means that no drag flag is left over and that Escape did not
        // switch tools.
        EXPECT_EQ(Doc().Tool.ToolState, c.tool);
        EXPECT_TRUE(CanvasPicture() == before);
    }
}

} // namespace
} // namespace velmar::gui
