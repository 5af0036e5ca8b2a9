// Editing texts on the canvas through the real window: double click with the select tool, a click
// with the text tool and a new text open the editor; Enter and a click outside commit one step,
// Escape cancels; umlauts and the clipboard work in it.
#include "WindowFixture.h"

#include "app/canvas/View.h"
#include "app/tools/Tools.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "nativeformat/NativeWriter.h"
#include "text/TextObject.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace velmar::gui {
namespace {

class InPlaceTextTest : public WindowTest {
protected:
    TextObject* AddText(const char* characters, double x, double y) {
        auto* text = new TextObject;
        text->SetText(characters);
        text->SetTextPosition(x, y);
        text->SetTextSize(24);
        Doc().AddObject(text);
        Deselect(Doc(), nullptr);
        InvalidateCanvas(true);
        QCoreApplication::processEvents();
        return text;
    }
    QPoint Inside(TextObject& text) {
        text.UpdateOutline();
        Rect box;
        text.GetBounds(box, false);
        return PixelOf((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }
    QLineEdit* Editor() { return Canvas().TextEditor(); }
    void Type(const QString& characters) {
        QTest::keyClicks(Editor(), characters);
        QCoreApplication::processEvents();
    }
    static std::string Native(GraphicObject& object) {
        String out;
        WriteNative(object, out);
        return std::string(out.View());
    }
};

TEST_F(InPlaceTextTest, DoubleClickEditsTheTextAndEnterCommitsOneStep) {
    TextObject* text = AddText("Deckel", 100, 400);
    Doc().GetHistory().Clear();
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, Inside(*text));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text().toStdString(), "Deckel");
    EXPECT_EQ(Editor()->font().family().toStdString(), "Arial");
    EXPECT_TRUE(Editor()->hasFocus());
    EXPECT_TRUE(text->IsSelected());
    // The editor stands where the text is drawn: its start at the text's start.
    EXPECT_NEAR(Editor()->geometry().left(), PixelOf(100, 400).x(), 12);
    EXPECT_NEAR(Editor()->geometry().center().y(), Inside(*text).y(), 12);
    const std::string before = Native(*text);

    Editor()->selectAll();
    Type("Überwurfmutter");
    QTest::keyClick(Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(std::string(text->GetText().View()), "Überwurfmutter");
    EXPECT_NE(Native(*text).find("Überwurfmutter"), std::string::npos);
    EXPECT_EQ(Doc().GetHistory().UndoCount(), 1u);
    ASSERT_TRUE(Doc().GetHistory().Undo());
    EXPECT_EQ(Native(*text), before);
    // The keys are the canvas's again.
    EXPECT_TRUE(Canvas().hasFocus());
}

TEST_F(InPlaceTextTest, EscapeCancelsAndAClickOutsideCommits) {
    TextObject* text = AddText("Deckel", 100, 400);
    Doc().GetHistory().Clear();
    const std::string before = Native(*text);
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, Inside(*text));
    ASSERT_NE(Editor(), nullptr);
    Type("los");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Native(*text), before);
    EXPECT_EQ(Doc().GetHistory().UndoCount(), 0u);
    EXPECT_TRUE(text->IsSelected()); // Escape ends the editing, not the selection

    // Typed, then a click on empty canvas: committed, and the click deselects as a click does.
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, Inside(*text));
    ASSERT_NE(Editor(), nullptr);
    Type("platte");
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, PixelOf(400, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(std::string(text->GetText().View()), "Deckelplatte");
    EXPECT_EQ(Doc().GetHistory().UndoCount(), 1u);
    EXPECT_FALSE(text->IsSelected());
}

TEST_F(InPlaceTextTest, TheTextToolTypesNewTextsAtOnceAndEditsExistingOnes) {
    SetTool(Doc(), ToolText);
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, PixelOf(100, 300));
    ASSERT_EQ(Doc().CurrentLayer()->ChildCount(), 1u);
    auto* made = static_cast<TextObject*>(Doc().CurrentLayer()->ChildAt(0));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->selectedText().toStdString(), "Text"); // typing replaces it
    Type("Öl");
    // The clipboard reaches the editor, not the drawing.
    QApplication::clipboard()->setText(QString::fromUtf8("kännchen"));
    QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(std::string(made->GetText().View()), "Ölkännchen");
    EXPECT_EQ(Doc().CurrentLayer()->ChildCount(), 1u);

    // A click on the text with the text tool edits it; nothing new is made.
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Inside(*made));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text().toStdString(), "Ölkännchen");
    EXPECT_FALSE(Editor()->hasSelectedText());
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    QTest::keyClick(Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(std::string(made->GetText().View()), "Ölkännche");
    EXPECT_EQ(Doc().CurrentLayer()->ChildCount(), 1u);
}

} // namespace
} // namespace velmar::gui
