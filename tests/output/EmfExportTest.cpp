// The metafile export read back record by record: placement, framing, the state records around
// the drawing, object bookkeeping, texts, empty drawings, names and failures.
#include "output/EmfExport.h"

#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "platform/emf/EmfDevice.h"
#include "tests/output/EmfRecordReader.h"
#include "tests/support/RecordingUi.h"
#include "text/TextObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace velmar {
namespace {

using test::EmfRecordReader;
using ::testing::ElementsAre;

// Adds a closed square to the current layer, drawn from the lower left corner to the lower right,
// upper right and upper left. The tests that read corners back depend on this order. The path is
// returned so that a test can still set its style after the insertion.
PathObject* AddSquare(Document& document, double left, double bottom, double size) {
    auto* path = new PathObject;
    path->MoveTo(left, bottom);
    path->LineTo(left + size, bottom);
    path->LineTo(left + size, bottom + size);
    path->LineTo(left, bottom + size);
    path->ClosePath();
    document.CurrentLayer()->Insert(path, &document, false, 0, -1, 0);
    return path;
}

TextObject* AddText(Document& document, const char* content, double x, double y) {
    auto* text = new TextObject;
    text->SetText(content);
    text->SetTextPosition(x, y);
    document.CurrentLayer()->Insert(text, &document, false, 0, -1, 0);
    return text;
}

// Each test gets a fresh document and a folder named after the process id, so test processes
// running side by side do not overwrite each other's files. Messages to the user are collected in
// ui instead of being shown.
class EmfExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::InstallEmfDevice();
        // The proposed export name outlives a single document, so a name left by an earlier test
        // would otherwise be taken over.
        TheEmfExportName().Reset();
        folder = std::filesystem::temp_directory_path() / ("velmar-emf-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // The maker is global state, so it is taken out again for the tests that run afterwards in
        // the same process.
        platform::SetMetafileMaker(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Exports the document and reads the file back.
    EmfRecordReader Export(const char* name = "bild.emf") {
        // Failures here are reported with EXPECT, as the ASSERT macros return without a value and
        // cannot be used in a function that returns a reader.
        const std::string path = (folder / name).string();
        EXPECT_TRUE(WriteEmfFile(document, path.c_str()));
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EmfRecordReader reader(bytes.str());
        EXPECT_TRUE(reader.ok);
        return reader;
    }

    Document document;
    testing::RecordingUi ui;
    std::filesystem::path folder;
};

TEST_F(EmfExportTest, SquareLandsOnePointInWithItsLowerLeftCornerAt30And2030) {
    // One point is 20 units. The pen widens the square by half a point on each side and a margin
    // of one point follows, so x = 0 lands at 20 + 20 * 0.5 = 30. The y axis is turned downwards:
    // the bottom edge lies 100.5 points below the widened top, at 20 + 20 * 100.5 = 2030.
    AddSquare(document, 0, 0, 100)->SetPenWidth(1);
    const EmfRecordReader emf = Export();
    ASSERT_FALSE(emf.records.empty());

    const auto moves = emf.OfType(U_EMR_MOVETOEX);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].As<U_EMRMOVETOEX>().ptl.x, 30);
    EXPECT_EQ(moves[0].As<U_EMRMOVETOEX>().ptl.y, 2030);
    const auto lines = emf.OfType(U_EMR_POLYLINETO16);
    ASSERT_EQ(lines.size(), 1u);
    const auto& run = lines[0].As<U_EMRPOLYLINETO16>();
    // The four points are the three other corners and the return to the start. The figure is still
    // closed by a record of its own, so the last corner gets a proper join.
    ASSERT_EQ(run.cpts, 4u);
    std::vector<std::pair<int, int>> corners;
    for (uint32_t i = 0; i < run.cpts; ++i)
        corners.emplace_back(run.apts[i].x, run.apts[i].y);
    EXPECT_THAT(corners, ElementsAre(std::pair{2030, 2030}, std::pair{2030, 30}, std::pair{30, 30},
                                     std::pair{30, 2030}));
    EXPECT_EQ(emf.OfType(U_EMR_CLOSEFIGURE).size(), 1u);

    // Bounds and frame from what was drawn: the square and half its 20-unit pen, at 15 units a pixel.
    const U_EMRHEADER& header = emf.Header();
    // The drawn area runs from 30 - 10 = 20 to 2030 + 10 = 2040 units. Divided by 15 that is 1.33,
    // cut to 1, and 136.
    EXPECT_EQ(header.rclBounds.left, 1);
    EXPECT_EQ(header.rclBounds.top, 1);
    EXPECT_EQ(header.rclBounds.right, 136);
    EXPECT_EQ(header.rclBounds.bottom, 136);
    // The width of 2020 units is 134.67 pixels. At 96 pixels and 2540 hundredths of a millimetre
    // to the inch this makes about 3563, with 2 left for rounding.
    EXPECT_NEAR(header.rclFrame.right - header.rclFrame.left, 2020 / 15.0 * 2540 / 96, 2); // 0.01 mm
    // The totals are known once the last record is written, so these checks show that the header
    // was completed afterwards. The header counts as a record itself.
    EXPECT_EQ(header.nBytes, emf.Size());
    EXPECT_EQ(header.nRecords, emf.records.size());
    EXPECT_EQ(header.szlDevice.cx * 254, header.szlMillimeters.cx * 960); // a 96-dpi reference
    // The length counts UTF-16 units and includes the two closing zeros: six letters and two. The
    // offset is measured from the start of the header record.
    ASSERT_EQ(header.nDescription, 8u);
    const char16_t* description =
        reinterpret_cast<const char16_t*>(emf.records[0].data + header.offDescription);
    EXPECT_EQ(std::u16string(description, 8), std::u16string(u"Velmar\0\0", 8));
}

TEST_F(EmfExportTest, StateRecordsFrameTheDrawing) {
    AddSquare(document, 0, 0, 10);
    const EmfRecordReader emf = Export();
    const std::vector<uint32_t> types = emf.Types();
    // Guards the six records compared below; with fewer the iterator range would run past the end.
    ASSERT_GE(types.size(), 7u);
    const std::vector<uint32_t> start{U_EMR_HEADER,           U_EMR_SETMAPMODE,   U_EMR_SETWINDOWEXTEX,
                                      U_EMR_SETVIEWPORTEXTEX, U_EMR_SETTEXTALIGN, U_EMR_SETBKMODE};
    EXPECT_EQ(std::vector<uint32_t>(types.begin(), types.begin() + 6), start);
    EXPECT_EQ(emf.records[1].As<U_EMRSETMAPMODE>().iMode, uint32_t{U_MM_ANISOTROPIC});
    // Fifteen logical units map to one pixel. With 20 units to the point an inch has 1440 units,
    // and 1440 / 15 gives the 96 pixels of the reference device.
    EXPECT_EQ(emf.records[2].As<U_EMRSETWINDOWEXTEX>().szlExtent.cx, 15);
    EXPECT_EQ(emf.records[2].As<U_EMRSETWINDOWEXTEX>().szlExtent.cy, 15);
    EXPECT_EQ(emf.records[3].As<U_EMRSETVIEWPORTEXTEX>().szlExtent.cx, 1);
    EXPECT_EQ(emf.records[4].As<U_EMRSETTEXTALIGN>().iMode, uint32_t{U_TA_BASELINE});
    EXPECT_EQ(emf.records[5].As<U_EMRSETBKMODE>().iMode, uint32_t{U_TRANSPARENT});
    // The last selections are the stock pen, brush and font.
    std::vector<uint32_t> stock;
    for (const auto& select : emf.OfType(U_EMR_SELECTOBJECT))
        stock.push_back(select.As<U_EMRSELECTOBJECT>().ihObject);
    // Selecting the stock objects at the end releases the last created pen, brush and font, which
    // can then be deleted. The check on the size keeps end() - 3 inside the vector.
    ASSERT_GE(stock.size(), 3u);
    EXPECT_THAT(std::vector<uint32_t>(stock.end() - 3, stock.end()),
                ElementsAre(U_BLACK_PEN, U_WHITE_BRUSH, U_ANSI_FIXED_FONT));
    EXPECT_EQ(types.back(), uint32_t{U_EMR_EOF});
}

// Every created object is selected while it exists and deleted exactly once, after it was replaced.
TEST_F(EmfExportTest, CreatedObjectsAreDeletedOnceAndNeverUsedAfterwards) {
    // Neighbouring squares differ in stroke colour and neighbouring texts in size (8, 9, 8 and so
    // on), so no pen or font can be carried over from one object to the next. The fill changes at
    // some squares and stays the same between others.
    for (int i = 0; i < 6; ++i) {
        PathObject* path = AddSquare(document, i * 20, 0, 10);
        path->SetStrokeColor(i % 2 ? 0x0000FF : 0);
        path->SetFillColor(i % 3 ? 0x00FF00 : 0xAAAAAA);
        if (i == 4)
            path->SetDashPattern(0x0103);
        AddText(document, "Maß", i * 20, 30)->SetTextSize(8 + i % 2);
    }
    const EmfRecordReader emf = Export();
    // Holds the handles that exist at the current record. A number may come back once its object
    // was deleted, which is why a handle is checked against this set and not against all handles
    // seen so far.
    std::set<uint32_t> live;
    std::map<uint32_t, int> created;
    for (const auto& record : emf.records) {
        uint32_t handle = 0;
        switch (record.type) {
        case U_EMR_CREATEPEN:
        case U_EMR_CREATEBRUSHINDIRECT:
        case U_EMR_EXTCREATEFONTINDIRECTW:
        case U_EMR_EXTCREATEPEN:
            handle = record.As<U_EMRCREATEPEN>().ihPen; // the handle follows the record head in all four
            EXPECT_TRUE(live.insert(handle).second) << "handle " << handle << " made twice";
            ++created[record.type];
            break;
        case U_EMR_SELECTOBJECT:
            handle = record.As<U_EMRSELECTOBJECT>().ihObject;
            // Stock objects carry a marker bit in the handle and exist without a create record, so
            // they are not looked up in the set.
            EXPECT_TRUE((handle & U_STOCK_OBJECT) || live.count(handle)) << "handle " << handle;
            break;
        case U_EMR_DELETEOBJECT:
            EXPECT_EQ(live.erase(record.As<U_EMRDELETEOBJECT>().ihObject), 1u);
            break;
        }
    }
    EXPECT_TRUE(live.empty());
    EXPECT_EQ(created[U_EMR_CREATEPEN], 5);              // the colour changes with every path ...
    EXPECT_EQ(created[U_EMR_EXTCREATEPEN], 1);           // ... and one of them is dashed
    EXPECT_EQ(created[U_EMR_EXTCREATEFONTINDIRECTW], 6); // the size changes with every text
    EXPECT_GT(emf.Header().nHandles, 2);
}

TEST_F(EmfExportTest, TextIsRealTextWithItsFontAndSpacing) {
    AddText(document, "Grüße", 0, -20);
    AddSquare(document, 0, 0, 10)->SetPenWidth(1);
    const EmfRecordReader emf = Export();
    const auto fonts = emf.OfType(U_EMR_EXTCREATEFONTINDIRECTW);
    ASSERT_EQ(fonts.size(), 1u);
    const U_LOGFONT& font = fonts[0].As<U_EMREXTCREATEFONTINDIRECTW>().elfw.elfLogFont;
    // The text has the default size of 12 points, 12 * 20 = 240 units. The minus sign asks for the
    // height of the characters and not of the whole line cell.
    EXPECT_EQ(font.lfHeight, -240);
    EXPECT_EQ(font.lfEscapement, 0);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(font.lfFaceName), 6),
              std::u16string(u"Arial\0", 6));

    const auto texts = emf.OfType(U_EMR_EXTTEXTOUTW);
    ASSERT_EQ(texts.size(), 1u);
    const auto& record = texts[0].As<U_EMREXTTEXTOUTW>();
    // The left edge of the drawing is the square's outline at x = -0.5, so the text at x = 0
    // starts at 30. Its baseline at y = -20 lies 30.5 points below the upper outline at 10.5,
    // which gives 630.
    EXPECT_EQ(record.emrtext.ptlReference.x, 20 + 20 * 0.5); // one point in from the widened square
    EXPECT_EQ(record.emrtext.ptlReference.y, 20 + 20 * 30.5);
    // The count is in UTF-16 units: the word has five, although its UTF-8 form is seven bytes
    // long.
    ASSERT_EQ(record.emrtext.nChars, 5u);
    const char16_t* units = reinterpret_cast<const char16_t*>(texts[0].data + record.emrtext.offString);
    EXPECT_EQ(std::u16string(units, 5), u"Grüße");
    // The spacing array follows the rectangle; every advance is positive and the sum is about
    // the width of the word at 12 points.
    const auto* dxOffset = reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(&record.emrtext) +
                                                             sizeof(U_EMRTEXT) + sizeof(U_RECTL));
    // The stored offset counts from the start of the record, not from the place where it was read.
    const uint32_t* dx = reinterpret_cast<const uint32_t*>(texts[0].data + *dxOffset);
    uint32_t sum = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_GT(dx[i], 0u);
        sum += dx[i];
    }
    // The wide band, 432 to 912 units, leaves room for fonts with different metrics but catches a
    // wrong unit.
    EXPECT_NEAR(sum, 240 * 2.8, 240);
    // The text reaches beyond the square's right edge (about 11 points in): the bounds grow with it.
    EXPECT_GT(emf.Header().rclBounds.right, (20 + 20 * 25) / 15);
}

TEST_F(EmfExportTest, HiddenLayersAreWrittenToo) {
    AddSquare(document, 0, 0, 10);
    document.NewLayer("Verborgen", "EvP")->SetHidden(true);
    AddSquare(document, 50, 0, 10);
    // Each square gives one record that strokes and fills it, so two records show that hiding the
    // layer left nothing out.
    EXPECT_EQ(Export().OfType(U_EMR_STROKEANDFILLPATH).size(), 2u);
}

TEST_F(EmfExportTest, EmptyDrawingIsASmallMetafileWithoutDrawing) {
    // If the empty text counted towards the extent, its position would give a huge frame; the
    // checks on the bounds and the size would notice.
    AddText(document, "", 1e6, 1e6); // nothing to draw, however far away
    const EmfRecordReader emf = Export();
    const std::set<uint32_t> state{U_EMR_HEADER,           U_EMR_SETMAPMODE,   U_EMR_SETWINDOWEXTEX,
                                   U_EMR_SETVIEWPORTEXTEX, U_EMR_SETTEXTALIGN, U_EMR_SETBKMODE,
                                   U_EMR_SELECTOBJECT,     U_EMR_EOF};
    // Tests membership alone, so the order and number of the state records are left open, while
    // any path, text or created object fails.
    for (uint32_t type : emf.Types())
        EXPECT_TRUE(state.count(type)) << "record type " << type;
    EXPECT_EQ(emf.Header().rclBounds.right, -1); // no extent
    EXPECT_LT(emf.Size(), 400u);
}

TEST_F(EmfExportTest, ExportNames) {
    struct Case {
        const char* fileName;
        const char* proposed;
    };
    // The program's own extensions are replaced whatever their case, and the dot in the folder
    // name a.b is left alone. A foreign extension such as .txt stays, and a document without a
    // name gets the default.
    for (const Case& c : {Case{"plan.vel", "plan.emf"}, Case{"a.b/plan.VelMar", "a.b/plan.emf"},
                          Case{"plan.txt", "plan.txt"}, Case{"", "Grafik.emf"}}) {
        // Without this reset each case would get the name proposed in the first one.
        TheEmfExportName().Reset();
        document.FileName.Assign(c.fileName);
        EXPECT_EQ(std::string(EmfExportName(document).View()), c.proposed) << c.fileName;
    }
    // No reset happens before this document, so the default from the last case is still held and
    // its own file name is not used.
    Document other;
    other.FileName.Assign("other.velMar");
    EXPECT_EQ(std::string(EmfExportName(other).View()), "Grafik.emf"); // the first name stays
}

TEST_F(EmfExportTest, ChosenNameGetsTheExtensionOnlyWhenItHasNone) {
    AddSquare(document, 0, 0, 1);
    ASSERT_TRUE(ExportEmfFile(document, String((folder / "bild").string())));
    EXPECT_TRUE(std::filesystem::exists(folder / "bild.emf"));
    // An extension that is already there is kept, even one that is not .emf.
    ASSERT_TRUE(ExportEmfFile(document, String((folder / "plan.wmf").string())));
    EXPECT_TRUE(std::filesystem::exists(folder / "plan.wmf"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EmfExportTest, UnwritableFileIsReportedAndNothingIsLeft) {
    AddSquare(document, 0, 0, 1);
    // The parent folder does not exist, so opening the file fails. The export must name the full
    // path in one message and must not create the folder.
    const std::string path = (folder / "missing" / "x.emf").string();
    EXPECT_FALSE(WriteEmfFile(document, path.c_str()));
    EXPECT_EQ(ui.messages, std::vector<std::string>{path + " konnte nicht zum Schreiben geöffnet werden."});
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

} // namespace
} // namespace velmar
