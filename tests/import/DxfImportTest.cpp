// DXF drawings written by ezdxf in the test, read back object by object.
#include "ImportTestSupport.h"

#include "core/Style.h"
#include "core/Units.h"
#include "import/DxfColours.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmar {
namespace {

using testing::ReadDrawing;

constexpr double k = PointsPerMillimetre; // the drawings count in millimetres

class DxfImportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::filesystem::temp_directory_path() / ("velmar-dxf-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::string command =
            "/usr/bin/python3 " VELMAR_TEST_DATA "/import/make_dxf.py '" + folder_.string() + "' 2>/dev/null";
        made_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
    void SetUp() override {
        if (!made_)
            GTEST_SKIP() << "python3-ezdxf is not installed";
    }

    static ReadDrawing Read(const char* name) {
        std::ifstream file(folder_ / name, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return ReadDrawing(PictureFormat::Dxf, bytes.str());
    }

    static void ExpectPoint(Point p, double x, double y) {
        EXPECT_NEAR(p.x, x, 1e-6);
        EXPECT_NEAR(p.y, y, 1e-6);
    }

    static std::filesystem::path folder_;
    static bool made_;
};

std::filesystem::path DxfImportTest::folder_;
bool DxfImportTest::made_ = false;

TEST_F(DxfImportTest, LineTakesItsLayersColourWeightAndLinetype) {
    ReadDrawing r = Read("line.dxf");
    ASSERT_TRUE(r.read.ok) << r.read.error;
    ASSERT_EQ(r.Leaves().size(), 1u);
    EXPECT_STREQ(r.drawing.LayerAt(0)->GetName().CStr(), "Kontur");
    const PathObject& line = r.Path(0);
    ASSERT_EQ(line.CountNodes(), 2u);
    ExpectPoint(line.GetNode(0), 0, 0);
    ExpectPoint(line.GetNode(1), 10 * k, 5 * k);
    EXPECT_TRUE(line.HasStroke());
    EXPECT_FALSE(line.HasFill());
    EXPECT_EQ(line.GetStrokeColor(), SwapRedBlue(0xFF0000));
    EXPECT_NEAR(line.GetPenWidth(), 0.5 * k, 1e-9);
    EXPECT_EQ(line.GetDashCount(), 2u);
    EXPECT_TRUE(r.read.report.IsEmpty()) << r.read.report.Message();
}

TEST_F(DxfImportTest, PolylinesWithBulgesAndTheClosedFlag) {
    ReadDrawing r = Read("polylines.dxf");
    ASSERT_TRUE(r.read.ok) << r.read.error;
    ASSERT_EQ(r.Leaves().size(), 2u);
    const PathObject& closed = r.Path(0);
    // A half circle bulging into the square (two quarters), three sides, closed on its start.
    ASSERT_EQ(closed.CountNodes(), 10u);
    ExpectPoint(closed.GetNode(3), 5 * k, 5 * k);
    ExpectPoint(closed.GetNode(6), 10 * k, 0);
    ExpectPoint(closed.GetNode(9), 0, 0);
    EXPECT_TRUE(closed.GetNodeType(9) & NodeClose);
    const PathObject& open = r.Path(1);
    ASSERT_EQ(open.CountNodes(), 3u);
    ExpectPoint(open.GetNode(1), 5 * k, 5 * k);
    EXPECT_FALSE(open.GetNodeType(2) & NodeClose);
}

TEST_F(DxfImportTest, CirclesArcsAndEllipses) {
    ReadDrawing r = Read("curves.dxf");
    ASSERT_TRUE(r.read.ok) << r.read.error;
    ASSERT_EQ(r.Leaves().size(), 4u);
    struct Case {
        u32 nodes;
        bool closed;
        Point first, last;
    } cases[] = {
        {13, true, {20 * k, 10 * k}, {20 * k, 10 * k}}, // circle about (10, 10), radius 10
        {7, false, {20 * k, 0}, {0, 0}},                // arc above (10, 0) from 0 to 180 degrees
        {13, true, {40 * k, 10 * k}, {40 * k, 10 * k}}, // ellipse about (20, 10), 20 by 10
        {4, false, {40 * k, 10 * k}, {20 * k, 20 * k}}, // its first quarter
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const PathObject& path = r.Path(i);
        ASSERT_EQ(path.CountNodes(), cases[i].nodes) << i;
        EXPECT_EQ((path.GetNodeType(path.CountNodes() - 1) & NodeClose) != 0, cases[i].closed) << i;
        ExpectPoint(path.GetNode(0), cases[i].first.x, cases[i].first.y);
        ExpectPoint(path.GetNode(path.CountNodes() - 1), cases[i].last.x, cases[i].last.y);
    }
    // The circle's quarter points lie on it.
    ExpectPoint(r.Path(0).GetNode(3), 10 * k, 20 * k);
    ExpectPoint(r.Path(1).GetNode(3), 10 * k, 10 * k);
}

TEST_F(DxfImportTest, SplinesBecomeTheirBezierPieces) {
    ReadDrawing r = Read("splines.dxf");
    ASSERT_TRUE(r.read.ok) << r.read.error;
    ASSERT_EQ(r.Leaves().size(), 2u);
    // Five control points of degree 3 on a clamped knot vector: two pieces, through both ends.
    const PathObject& spline = r.Path(0);
    ASSERT_EQ(spline.CountNodes(), 7u);
    ExpectPoint(spline.GetNode(0), 0, 0);
    ExpectPoint(spline.GetNode(1), 10 * k, 20 * k); // the first handle is the second control point
    ExpectPoint(spline.GetNode(6), 40 * k, 0);
    // The middle of a uniform knot vector: the Bézier ends meet at (1/4, 1/2, 1/4) of the middle points.
    ExpectPoint(spline.GetNode(3), 20 * k, 10 * k);
    // Only fit points: the curve runs through them.
    const PathObject& fitted = r.Path(1);
    ASSERT_GE(fitted.CountNodes(), 7u);
    ExpectPoint(fitted.GetNode(0), 0, 0);
    ExpectPoint(fitted.GetNode(fitted.CountNodes() - 1), 20 * k, 0);
}

TEST_F(DxfImportTest, TextsWithHeightRotationAndLines) {
    ReadDrawing r = Read("texts.dxf");
    ASSERT_TRUE(r.read.ok) << r.read.error;
    ASSERT_EQ(r.Leaves().size(), 4u);
    const TextObject& text = r.Text(0);
    EXPECT_STREQ(text.GetText().CStr(), "Hallo \xc2\xb0");
    EXPECT_NEAR(text.GetSize(), 2.5 / 0.716 * k, 1e-6);
    ExpectPoint(text.GetPosition(), 10 * k, 10 * k);
    EXPECT_NEAR(text.GetTextMatrix().m11, std::cos(std::numbers::pi / 6), 1e-9);
    EXPECT_NEAR(text.GetTextMatrix().m12, std::sin(std::numbers::pi / 6), 1e-9);
    EXPECT_STREQ(text.GetFontName().CStr(), "Arial"); // the style's font is not installed
    EXPECT_TRUE(text.HasFill());
    // MTEXT: formatting removed, one text per line, the first hanging from the insertion point.
    EXPECT_STREQ(r.Text(1).GetText().CStr(), "Zeile 1");
    EXPECT_STREQ(r.Text(2).GetText().CStr(), "Zeile 2");
    ExpectPoint(r.Text(1).GetPosition(), 20 * k, 17 * k);
    ExpectPoint(r.Text(2).GetPosition(), 20 * k, 12 * k);
}

TEST_F(DxfImportTest, InsertsBecomeGroupsWithScaleRotationAndArrays) {
    ReadDrawing r = Read("inserts.dxf");
    ASSERT_TRUE(r.read.ok) << r.read.error;
    Layer& layer = *r.drawing.LayerAt(0);
    ASSERT_EQ(layer.ChildCount(), 3u);
    ASSERT_EQ(layer.ChildAt(1)->Kind(), ObjectKind::Group);
    const Group& screw = static_cast<Group&>(*layer.ChildAt(1));
    ASSERT_EQ(screw.ChildCount(), 2u);
    // The block's base point (1, 1) lands on (10, 10); scaled by 2 and turned by 90 degrees.
    const auto& circle = static_cast<const PathObject&>(*screw.ChildAt(0));
    ExpectPoint(circle.GetNode(0), 10 * k, 12 * k);
    const auto& line = static_cast<const PathObject&>(*screw.ChildAt(1));
    ExpectPoint(line.GetNode(0), 10 * k, 8 * k);
    ExpectPoint(line.GetNode(1), 10 * k, 12 * k);
    // The line is by block: it takes the insert's blue; the circle by layer 0's white, drawn black.
    EXPECT_EQ(line.GetStrokeColor(), SwapRedBlue(0x0000FF));
    EXPECT_EQ(circle.GetStrokeColor(), 0u);
    const Group& array = static_cast<Group&>(*layer.ChildAt(2));
    ASSERT_EQ(array.ChildCount(), 6u); // three rows of the two objects
    // The third column, 10 to the right: the circle about (40, 10) starts at its right.
    ExpectPoint(static_cast<const PathObject&>(*array.ChildAt(4)).GetNode(0), 41 * k, 10 * k);
}

TEST_F(DxfImportTest, HatchIsFilledDimensionComesThroughItsBlockPointIsLeftOut) {
    ReadDrawing r = Read("hatch_dimension.dxf");
    ASSERT_TRUE(r.read.ok) << r.read.error;
    Layer& layer = *r.drawing.LayerAt(0);
    ASSERT_EQ(layer.ChildCount(), 2u);
    const auto& hatch = static_cast<const PathObject&>(*layer.ChildAt(0));
    EXPECT_TRUE(hatch.HasFill());
    EXPECT_FALSE(hatch.HasStroke());
    EXPECT_EQ(hatch.GetFillColor(), SwapRedBlue(0x00FF00));
    EXPECT_EQ(hatch.CountNodes(), 5u);
    ASSERT_EQ(layer.ChildAt(1)->Kind(), ObjectKind::Group);
    const Group& dimension = static_cast<Group&>(*layer.ChildAt(1));
    int paths = 0, texts = 0;
    for (const GraphicObject* child : dimension.Children()) {
        paths += child->Kind() == ObjectKind::Path;
        texts += child->Kind() == ObjectKind::Text;
    }
    EXPECT_GE(paths, 3);
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(r.read.report.Count(LeftOut::DxfPoint), 1u);
}

TEST_F(DxfImportTest, LayersOffOrFrozenAreHiddenColoursAndInches) {
    ReadDrawing r = Read("layers_inch.dxf");
    ASSERT_TRUE(r.read.ok) << r.read.error;
    ASSERT_EQ(r.drawing.LayerCount(), 3u);
    EXPECT_STREQ(r.drawing.LayerAt(0)->GetName().CStr(), "Aus");
    EXPECT_TRUE(r.drawing.LayerAt(0)->IsHidden());
    EXPECT_TRUE(r.drawing.LayerAt(1)->IsHidden());
    EXPECT_FALSE(r.drawing.LayerAt(2)->IsHidden());
    ExpectPoint(r.Path(0).GetNode(1), 72, 0);
    EXPECT_EQ(r.Path(0).GetStrokeColor(), SwapRedBlue(0xFFFF00)); // by layer, colour 2
    EXPECT_EQ(r.Path(1).GetStrokeColor(), SwapRedBlue(0x123456)); // true colour
    EXPECT_EQ(r.Path(2).GetStrokeColor(), SwapRedBlue(AciColour(30)));
    EXPECT_EQ(AciColour(30), 0xFF7F00u);
}

// Texts as most programs write them, without an alignment point unless they are justified.
TEST(DxfImportTextTest, AlignmentPointOnlyWhereTheJustificationUsesIt) {
    const std::string bytes = "0\nSECTION\n2\nENTITIES\n"
                              "0\nTEXT\n8\n0\n10\n20\n20\n20\n40\n5\n1\nLinks\n"
                              "0\nTEXT\n8\n0\n10\n1\n20\n2\n40\n5\n1\nMitte\n72\n1\n11\n30\n21\n40\n"
                              "0\nTEXT\n8\n0\n10\n7\n20\n8\n40\n5\n1\nOhne\n72\n1\n"
                              "0\nENDSEC\n0\nEOF\n";
    ReadDrawing r(PictureFormat::Dxf, bytes);
    ASSERT_TRUE(r.read.ok) << r.read.error;
    EXPECT_EQ(r.read.report.Count(LeftOut::BadNumber), 0u);
    ASSERT_EQ(r.Leaves().size(), 3u);
    EXPECT_STREQ(r.Text(0).GetText().CStr(), "Links");
    // The centred one at its alignment point (y 40), the one without it at its insertion point (y 8).
    EXPECT_NEAR(r.Text(1).GetPosition().y - r.Text(2).GetPosition().y, 32 * k, 1e-6);
}

TEST(DxfImportHostileTest, RefusedOrSkipped) {
    struct Case {
        std::string bytes;
        bool ok;
        const char* error;
    } cases[] = {
        {"hello", false, "Die Datei ist keine DXF-Zeichnung."},
        {std::string("AutoCAD Binary DXF\r\n\x1a\0", 23), false, "Binäre DXF-Dateien werden nicht gelesen."},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n3e9\n21\n0\n"
         "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n",
         true, ""},
    };
    for (const Case& c : cases) {
        ReadDrawing r(PictureFormat::Dxf, c.bytes);
        EXPECT_EQ(r.read.ok, c.ok) << c.bytes;
        EXPECT_EQ(r.read.error, c.error);
        if (c.ok) {
            EXPECT_EQ(r.Leaves().size(), 1u);
            EXPECT_EQ(r.read.report.Count(LeftOut::BadNumber), 1u);
        }
    }
    // A block that inserts itself stops at the nesting limit; too many elements are refused.
    const std::string self =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"
        "0\nINSERT\n2\nB\n10\n1\n20\n0\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB\n"
        "10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
    ReadDrawing deep(PictureFormat::Dxf, self);
    EXPECT_TRUE(deep.read.ok);
    EXPECT_EQ(deep.read.report.Count(LeftOut::TooDeep), 1u);
    ImportLimits limits;
    limits.mostElements = 100;
    ReadDrawing full(PictureFormat::Dxf, self, limits);
    EXPECT_FALSE(full.read.ok);
    EXPECT_EQ(full.read.error, "Die Zeichnung hat mehr als 100 Elemente.");
}

} // namespace
} // namespace velmar
