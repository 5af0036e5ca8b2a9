// The picture entries of "Datei › Importieren" and opening pictures as new drawings.
#include "Fakes.h"
#include "WindowFixture.h"

#include "app/commands/CommandId.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "platform/Files.h"

#include <QAction>

namespace velmar::gui {
namespace {

// Two shapes that can be drawn and two things that cannot be taken over whole: the rectangle's
// fill is a gradient, which becomes a flat colour, and the image is left out. The import is
// therefore expected to hold 2 objects and to report one gradient and one image.
constexpr const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='100' "
    "height='100'>"
    "<defs><linearGradient id='g'><stop offset='0' stop-color='red'/></linearGradient></defs>"
    "<rect x='10' y='10' width='50' height='20' fill='url(#g)'/><circle cx='50' cy='50' r='10'/>"
    "<image width='5' height='5' xlink:href='a.png'/></svg>";

// DXF text alternates a group code line with a value line. The LINE runs from (0, 0) to (100, 50)
// on the layer "Umriss"; the POINT on layer "0" is left out, which makes 1 object and the message
// "1 Punkt ausgelassen".
constexpr const char* kDxf = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nUmriss\n10\n0\n20\n0\n11\n100\n21\n50\n"
                             "0\nPOINT\n8\n0\n10\n1\n20\n1\n0\nENDSEC\n0\nEOF\n";

// The tests run the real menu commands while the fake dialogs hand back the path of a file that
// Write has just made. What the user would be told is collected in an AnsweringUi that each test
// sets up itself.
class PictureImportTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::SetFileDialogs(&dialogs);
        folder = testing::TempDir() + "velmar_import_XXXXXX";
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer and
        // not a copy.
        if (!mkdtemp(folder.data()))
            folder.clear();
    }
    void TearDown() override {
        // The dialogs are a member of this fixture, so the pointer is taken back before the object
        // goes away.
        platform::SetFileDialogs(nullptr);
        WindowTest::TearDown();
    }
    // Returns the full path, ready to be the answer of the file dialog.
    std::string Write(const char* name, const char* text) {
        const std::string path = folder + "/" + name;
        EXPECT_TRUE(platform::WriteWholeFile(path, text));
        return path;
    }

    FakeFileDialogs dialogs;
    std::string folder;
};

TEST_F(PictureImportTest, MenuEntriesAddOneSelectedGroupInOneStepAndTellWhatWasLeftOut) {
    EXPECT_EQ(Window().ActionFor(ToInt(CommandId::ImportSvg))->text().toStdString(), "&SVG-Grafik…");
    EXPECT_EQ(Window().ActionFor(ToInt(CommandId::ImportDxf))->text().toStdString(), "&DXF-Zeichnung…");
    // The expected object count is that of the imported group's content, not of the whole drawing.
    struct Case {
        CommandId command;
        const char* file;
        const char* text;
        const char* filter;
        u32 objects;
        const char* message;
    } cases[] = {
        {CommandId::ImportSvg, "bild.svg", kSvg, "SVG-Grafik *.svg", 2,
         "1 Verlauf als Flächenfarbe übernommen, 1 Bild ausgelassen"},
        {CommandId::ImportDxf, "plan.dxf", kDxf, "DXF-Zeichnung *.dxf", 1, "1 Punkt ausgelassen"},
    };
    for (const Case& c : cases) {
        AddRectangle(200, 200, 250, 250);
        // Taken after the rectangle is added, so the difference of one further down belongs to the
        // import alone.
        const u32 steps = Doc().GetHistory().UndoCount();
        dialogs.answer = Write(c.file, c.text);
        // A new recorder in each round keeps texts down to the messages of this one import.
        AnsweringUi ui(0);
        platform::ScopedUi scope(ui);
        Command(ToInt(c.command));
        ASSERT_FALSE(dialogs.requests.empty());
        EXPECT_EQ(dialogs.requests.back().filters[0].name, c.filter);
        ASSERT_EQ(Doc().Selection.Count(), 1u) << c.file;
        GraphicObject* picture = Doc().Selection[0];
        ASSERT_EQ(picture->Kind(), ObjectKind::Group);
        EXPECT_EQ(picture->CountObjects(), c.objects) << c.file;
        EXPECT_EQ(picture->GetParent(), Doc().CurrentLayer());
        EXPECT_EQ(Doc().GetHistory().UndoCount(), steps + 1);
        ASSERT_EQ(ui.texts.size(), 1u) << c.file;
        EXPECT_EQ(ui.texts[0], c.message);
        Window().UpdateEditMenu(); // as the menu does when it opens
        Command(ToInt(CommandId::Undo));
        EXPECT_EQ(Doc().CountObjects(), 1u) << c.file; // the rectangle alone again
        // Empties the drawing for the next round; otherwise the count of 1 after undo would not
        // hold there.
        Command(ToInt(CommandId::New));
    }
}

// Two messages come in a fixed order: first what was left out, then that nothing remains to draw.
// The history must stay empty too, so no undo step for an empty group appears.
TEST_F(PictureImportTest, APictureWithNothingToDrawAddsNothing) {
    dialogs.answer =
        Write("leer.svg", "<svg xmlns='http://www.w3.org/2000/svg'><image width='5' height='5'/></svg>");
    AnsweringUi ui(0);
    platform::ScopedUi scope(ui);
    Command(ToInt(CommandId::ImportSvg));
    EXPECT_EQ(Doc().CountObjects(), 0u);
    EXPECT_FALSE(Doc().GetHistory().CanUndo());
    ASSERT_EQ(ui.texts.size(), 2u);
    EXPECT_EQ(ui.texts[0], "1 Bild ausgelassen");
    EXPECT_EQ(ui.texts[1], "Die SVG-Grafik " + dialogs.answer + " enthält nichts, das sich zeichnen lässt.");
}

TEST_F(PictureImportTest, OpeningAPictureMakesANewUnnamedDrawingAndAFailedOneKeepsTheOpenDrawing) {
    AddRectangle(10, 10, 50, 50);
    dialogs.answer = Write("plan.dxf", kDxf);
    {
        // The block ends this recorder before the second one starts, so the single message checked
        // at the end comes from the failed open.
        AnsweringUi ui(0);
        platform::ScopedUi scope(ui);
        Command(ToInt(CommandId::Open));
        // The open dialog offers the pictures beside the drawings.
        ASSERT_FALSE(dialogs.requests.empty());
        EXPECT_EQ(dialogs.requests.back().filters[1].name, "SVG-Grafik *.svg");
        EXPECT_EQ(dialogs.requests.back().filters[2].name, "DXF-Zeichnung *.dxf");
    }
    // The one layer is the line's. The layer "0" held just the point that was left out, and it
    // does not appear in the drawing.
    ASSERT_EQ(Doc().LayerCount(), 1u);
    EXPECT_STREQ(Doc().LayerAt(0)->GetName().CStr(), "Umriss");
    EXPECT_EQ(Doc().CountObjects(), 1u);
    // The picture's path is not kept as the drawing's file name, and the title shows the program's
    // name alone.
    EXPECT_TRUE(Doc().FileName.IsEmpty());
    EXPECT_EQ(Window().windowTitle().toStdString(), "Velmar");
    EXPECT_FALSE(Doc().GetHistory().CanUndo());

    // The g and svg elements are not closed, so the XML cannot be parsed. The drawing opened from
    // plan.dxf must survive this.
    dialogs.answer = Write("kaputt.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g>");
    AnsweringUi ui(0);
    platform::ScopedUi scope(ui);
    Command(ToInt(CommandId::Open));
    EXPECT_EQ(Doc().CountObjects(), 1u);
    EXPECT_STREQ(Doc().LayerAt(0)->GetName().CStr(), "Umriss");
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Die SVG-Grafik " + dialogs.answer +
                               " konnte nicht gelesen werden. Die Datei ist kein lesbares XML.");
}

} // namespace
} // namespace velmar::gui
