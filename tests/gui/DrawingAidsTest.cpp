// Drawing in isometric through the real window: the face plane by F5, the menu and the palette,
// figures dragged in a plane, object and grid snapping with the marker, Alt and the remembered
// aids.
#include "WindowFixture.h"

#include "app/DrawingAids.h"
#include "app/Palette.h"
#include "app/StatusBar.h"
#include "app/canvas/View.h"
#include "app/commands/CommandId.h"
#include "app/tools/ToolSnapping.h"
#include "app/tools/Tools.h"
#include "core/Units.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "qt/QtDialogControls.h"
#include "transforms/IsoProjection.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <cmath>

namespace velmar::gui {
namespace {

constexpr int kPathButton = 1007, kRectButton = 11112;

class DrawingAidsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // One point to one pixel, the origin at pixel (100, 600), y up.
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
    QAbstractButton* Button(int id) {
        return qobject_cast<QAbstractButton*>(platform::QtDialogControls(&Window().PaletteWidget()).Find(id));
    }
    static QPoint At(double x, double y) { return {static_cast<int>(x) + 100, 600 - static_cast<int>(y)}; }
    void AddLine(Point a, Point b) {
        HistoryStep step(Doc(), StepScope::Insert);
        auto* path = new PathObject;
        path->MoveTo(a.x, a.y);
        path->LineTo(b.x, b.y);
        Doc().AddObject(path);
        Deselect(Doc(), nullptr);
    }
};

TEST_F(DrawingAidsTest, F5CyclesThePlaneShownInMenuPaletteAndStatusBar) {
    EXPECT_EQ(StatusField(kStatusPlaneField), "Ebene: flach");
    const struct {
        FacePlane plane;
        CommandId command;
        const char* status;
    } cycle[] = {{FacePlane::Left, CommandId::PlaneLeft, "Ebene: links"},
                 {FacePlane::Right, CommandId::PlaneRight, "Ebene: rechts"},
                 {FacePlane::Top, CommandId::PlaneTop, "Ebene: oben"},
                 {FacePlane::Flat, CommandId::PlaneFlat, "Ebene: flach"}};
    for (const auto& step : cycle) {
        QTest::keyClick(&Canvas(), Qt::Key_F5);
        EXPECT_EQ(TheDrawingAids().plane, step.plane);
        EXPECT_EQ(StatusField(kStatusPlaneField), step.status);
        EXPECT_TRUE(Window().ActionFor(ToInt(step.command))->isChecked()) << step.status;
        EXPECT_TRUE(Button(PlaneButtons()[static_cast<int>(step.plane)])->isChecked()) << step.status;
    }
    // The palette button chooses the plane as well, and the plane is remembered.
    Button(PlaneButtons()[3])->click();
    EXPECT_EQ(TheDrawingAids().plane, FacePlane::Top);
    EXPECT_FALSE(Window().ActionFor(ToInt(CommandId::PlaneFlat))->isChecked());
    DrawingAids read;
    LoadDrawingAids(read);
    EXPECT_EQ(read.plane, FacePlane::Top);
}

TEST_F(DrawingAidsTest, ADragOnTheLeftPlaneMakesTheLeftFaceOfABox) {
    Command(ToInt(CommandId::PlaneLeft));
    Button(kRectButton)->click();
    // The left face of a box 80 wide and 60 high whose front corner is at (100, 100): along its
    // lower edge, falling to the right at 30°, the far corner is 80k to the right and 40 lower,
    // then 60 up.
    const double k = 0.8660254037844386;
    Press(At(100, 100));
    MoveTo(At(100 + 80 * k, 120));
    Release(At(100 + 80 * k, 120));
    ASSERT_EQ(Doc().Selection.Count(), 1u);
    auto* face = static_cast<PathObject*>(Doc().Selection[0]);
    ASSERT_EQ(face->CountNodes(), 5u);
    // Two vertical sides and two sides at -30°.
    int vertical = 0, falling = 0;
    for (u32 i = 0; i + 1 < face->CountNodes(); ++i) {
        const Point a = face->GetNode(i), b = face->GetNode(i + 1);
        if (std::fabs(a.x - b.x) < 1e-9)
            ++vertical;
        else if (std::fabs((b.y - a.y) / (b.x - a.x) + 0.5 / k) < 1e-9)
            ++falling;
    }
    EXPECT_EQ(vertical, 2);
    EXPECT_EQ(falling, 2);
    // "zurück von links" gives the flat rectangle, true to size (within the pixel of the pointer).
    Command(ToInt(CommandId::IsoBackLeft));
    Rect bounds = kEmptyBounds;
    face->GetBounds(bounds, false);
    EXPECT_NEAR(bounds.right - bounds.left, 80, 1.5);
    EXPECT_NEAR(bounds.top - bounds.bottom, 60, 1.5);
    EXPECT_NEAR(face->GetNode(0).x, face->GetNode(1).x, 1e-9);
}

TEST_F(DrawingAidsTest, APressNearAnotherPathsMidpointSnapsWithTheMarker) {
    AddLine({0, 0}, {100, 0});
    Button(kPathButton)->click();
    MoveTo(At(52, 2));
    ASSERT_TRUE(SnapMarkerPixel());
    EXPECT_EQ(SnapMarkerPixel()->x, At(50, 0).x());
    EXPECT_EQ(SnapMarkerPixel()->y, At(50, 0).y());
    EXPECT_EQ(StatusField(kStatusSnapField), "Mitte");
    // The marker is on the canvas: the pixel on its circle is inverted from white.
    Settle();
    EXPECT_NE(Canvas().Picture().pixelColor(At(50, 0) + QPoint(5, 0)), QColor(Qt::white));
    Click(At(52, 2));
    MoveTo(At(52, 60));
    Click(At(52, 60));
    ASSERT_EQ(Doc().Selection.Count(), 1u);
    const auto* drawn = static_cast<PathObject*>(Doc().Selection[0]);
    EXPECT_EQ(drawn->GetNode(0), (Point{50, 0}));
    // Away from everything the marker goes.
    MoveTo(At(300, 300));
    EXPECT_FALSE(SnapMarkerPixel());
    EXPECT_EQ(StatusField(kStatusSnapField), "");
}

TEST_F(DrawingAidsTest, AltLeavesThePressFree) {
    AddLine({0, 0}, {100, 0});
    Button(kPathButton)->click();
    Click(At(52, 2), Qt::AltModifier);
    MoveTo(At(52, 60), Qt::AltModifier);
    Click(At(52, 60), Qt::AltModifier);
    const auto* drawn = static_cast<PathObject*>(Doc().Selection[0]);
    EXPECT_EQ(drawn->GetNode(0), (Point{52, 2}));
    EXPECT_FALSE(SnapMarkerPixel());
}

TEST_F(DrawingAidsTest, HashKeySnapsPressesToTheGrid) {
    QTest::keyClick(&Canvas(), Qt::Key_NumberSign);
    EXPECT_TRUE(TheDrawingAids().gridSnap);
    EXPECT_TRUE(Window().ActionFor(ToInt(CommandId::GridSnap))->isChecked());
    TheDrawingAids().grid.kind = GridKind::Square;
    TheDrawingAids().grid.spacing = 10; // mm: 28.35 points, as many pixels here
    Button(kRectButton)->click();
    const double m = 10 * PointsPerMillimetre;
    Press(At(m + 3, m - 4));
    MoveTo(At(3 * m - 5, 2 * m + 2));
    Release(At(3 * m - 5, 2 * m + 2));
    const auto* box = static_cast<PathObject*>(Doc().Selection[0]);
    EXPECT_EQ(box->GetNode(0), (Point{m, m}));
    EXPECT_EQ(box->GetNode(2), (Point{3 * m, 2 * m}));
    EXPECT_EQ(StatusField(kStatusSnapField), "");
}

TEST_F(DrawingAidsTest, PathToolOnTheTopPlaneKeepsToItsAxesAndShowsTrueLengths) {
    Command(ToInt(CommandId::PlaneTop));
    TheDrawingAids().objectSnap = false;
    Button(kPathButton)->click();
    Click(At(200, 200));
    // A pointer 100 to the right: with Ctrl the line runs along the plane's x axis at 30°.
    MoveTo(At(300, 200), Qt::ControlModifier);
    EXPECT_EQ(StatusField(kStatusMessageField), "Länge: 35,28 mm   Winkel: 30");
    // Without Ctrl, a vertical line of 100 points on the screen is a diagonal of the top face,
    // 100·√2 long in the plane.
    MoveTo(At(200, 300));
    EXPECT_EQ(StatusField(kStatusMessageField), "Länge: 49,89 mm   Winkel: 90");
    Click(At(200, 300));
}

TEST_F(DrawingAidsTest, ArrowKeysMoveTheSelectionAlongThePlaneAxes) {
    AddLine({0, 0}, {10, 0});
    auto* line = static_cast<PathObject*>(Doc().CurrentLayer()->Children()[0]);
    AddToSelectionForTest(line);
    Command(ToInt(CommandId::PlaneLeft));
    QTest::keyClick(&Canvas(), Qt::Key_Right);
    const double k = 0.8660254037844386;
    EXPECT_NEAR(line->GetNode(0).x, k, 1e-12);
    EXPECT_NEAR(line->GetNode(0).y, -0.5, 1e-12);
    QTest::keyClick(&Canvas(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_NEAR(line->GetNode(0).x, k, 1e-12);
    EXPECT_NEAR(line->GetNode(0).y, 9.5, 1e-12);
}

} // namespace
} // namespace velmar::gui
