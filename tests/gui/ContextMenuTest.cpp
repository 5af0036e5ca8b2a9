// The right-button menu: entries greyed by the selection, a chosen entry runs.
#include "WindowFixture.h"

#include "app/tools/Tools.h"
#include "model/Selection.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <map>

namespace velmar::gui {
namespace {

class ContextMenuTest : public WindowTest {
protected:
    // Right-clicks at the pixel; the open menu's enabled entries are recorded, then `choose` is
    // triggered (or the menu closed when it is empty or greyed).
    std::map<std::string, bool> RightClick(QPoint at, const std::string& choose) {
        std::map<std::string, bool> entries;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                entries[action->text().toStdString()] = action->isEnabled();
                if (action->text().toStdString() == choose && action->isEnabled())
                    chosen = action;
            }
            if (chosen)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            else
                menu->close();
        });
        QTest::mouseClick(&Canvas(), Qt::RightButton, {}, at);
        return entries;
    }
};

TEST_F(ContextMenuTest, GroupsTwoSelectedObjects) {
    PathObject* a = AddRectangle(100, 500, 150, 550);
    PathObject* b = AddRectangle(200, 500, 250, 550);
    AddToSelectionForTest(a);
    AddToSelectionForTest(b);
    // On one of the selected objects the menu keeps the whole selection.
    const auto entries = RightClick(PixelOf(100, 520), "Gruppieren");
    EXPECT_TRUE(entries.at("Gruppieren"));
    EXPECT_FALSE(entries.at("Kopieren"));
    EXPECT_FALSE(entries.at("Gruppe auflösen"));
    ASSERT_EQ(Doc().Selection.Count(), 1u);
    EXPECT_EQ(Doc().Selection[0]->Kind(), ObjectKind::Group);
    EXPECT_EQ(Doc().CountObjects(), 2u);
}

TEST_F(ContextMenuTest, RightClickSelectsTheObjectUnderThePointerOrDeselectsOnEmptyCanvas) {
    PathObject* a = AddRectangle(100, 500, 150, 550);
    AddRectangle(200, 500, 250, 550);
    Deselect(Doc(), nullptr);
    AddToSelectionForTest(a);
    // On an unselected object: it alone is selected, and the menu acts on it.
    auto entries = RightClick(PixelOf(200, 520), "Löschen");
    EXPECT_TRUE(entries.at("Löschen"));
    EXPECT_FALSE(entries.at("Gruppieren"));
    EXPECT_EQ(Doc().CountObjects(), 1u);
    EXPECT_EQ(Doc().Selection.Count(), 0u);
    // On empty canvas the selection goes first, so nothing unseen can be deleted.
    AddToSelectionForTest(a);
    entries = RightClick({600, 100}, "Löschen");
    EXPECT_FALSE(entries.at("Löschen"));
    EXPECT_EQ(Doc().Selection.Count(), 0u);
    EXPECT_EQ(Doc().CountObjects(), 1u);
}

TEST_F(ContextMenuTest, NodeToolsShowTheNodeMenu) {
    AddRectangle(100, 500, 150, 550);
    SetTool(Doc(), ToolRect);
    const auto entries = RightClick({400, 300}, "");
    EXPECT_EQ(entries.count("Hinzufügen"), 1u);
    EXPECT_EQ(entries.count("Automatisch reduzieren"), 1u);
    EXPECT_FALSE(entries.at("Trennen"));
}

TEST_F(ContextMenuTest, AnEntryThatChangesTheSelectedPathRefreshesTheStatus) {
    auto* line = new PathObject;
    line->MoveTo(100, 500);
    line->LineTo(300, 500);
    Doc().AddObject(line);
    SetTool(Doc(), ToolNode);
    const auto entries = RightClick(PixelOf(200, 500), "Hinzufügen");
    ASSERT_TRUE(entries.at("Hinzufügen"));
    ASSERT_EQ(line->CountNodes(), 3u);
    EXPECT_EQ(StatusField(1011), "Pfad mit 3 Knoten");
}

} // namespace
} // namespace velmar::gui
