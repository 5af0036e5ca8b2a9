// Templates built from their files, controls found by id, and a handler driven by the host.
#include "qt/DrawArea.h"
#include "qt/DrawButton.h"
#include "qt/QtDialogControls.h"
#include "qt/QtServices.h"
#include "qt/UiTemplates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace velmar::platform {
namespace {

// Texts and check states go in through the id-based interface and are read back through it. The
// line edit itself is asked as well, so a setter that only remembered the value would fail. An id
// that no control carries gives null from Find.
TEST(UiTemplates, ControlsCarryTheirIds) {
    std::unique_ptr<QWidget> root(CreateFromTemplate(145, nullptr));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->size(), QSize(240, 116));
    QtDialogControls controls(root.get());
    EXPECT_EQ(controls.GetText(1021), "Füllung");
    EXPECT_FALSE(controls.IsChecked(1021));
    controls.SetText(1019, "12,5");
    controls.SetChecked(1021, true);
    EXPECT_EQ(qobject_cast<QLineEdit*>(controls.Find(1019))->text(), "12,5");
    EXPECT_EQ(controls.GetText(1019), "12,5");
    EXPECT_TRUE(controls.IsChecked(1021));
    EXPECT_EQ(controls.Find(999), nullptr);
}

// Loading is checked against the id stored in the built widget, so a catalogue entry that points
// at another template's file fails even though it loads. An id outside the catalogue gives null,
// which callers have to test for.
TEST(UiTemplates, EveryTemplateOfTheProgramLoads) {
    for (int id : {103, 129, 131, 145, 146, 147, 148, 149, 150, 151, 152,
                   160, 161, 162, 163, 164, 165, 166, 167, 168, 169}) {
        std::unique_ptr<QWidget> root(CreateFromTemplate(id, nullptr));
        ASSERT_NE(root, nullptr) << id;
        // The catalogue's id is the one the template file names.
        EXPECT_EQ(root->property("templateId").toInt(), id);
    }
    EXPECT_EQ(CreateFromTemplate(4711, nullptr), nullptr);
}

// No text of a template is cut off by the size its file gives the control.
int TextWidth(const QWidget& control) {
    // A wrapping label folds its text into the width it is given, so its one-line hint says
    // nothing about clipping and it counts as 0.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
    // Has to come before the QAbstractButton case, because a QPushButton is one too and would be
    // measured by its hint. The ampersand only marks the shortcut letter and takes no width:
    // "&Neu" is measured as "Neu".
    if (const auto* push = qobject_cast<const QPushButton*>(&control)) // wider than its text
        return push->fontMetrics().horizontalAdvance(push->text().remove('&'));
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    // Width 0 passes the comparison for any control, so kinds without a measured text are left out
    // of the check.
    return 0;
}

TEST(UiTemplates, EveryTextFitsItsControl) {
    for (int id : {103, 129, 131, 145, 146, 147, 148, 149, 150, 151, 152, 160,
                   161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 190, 191}) {
        std::unique_ptr<QWidget> root(CreateFromTemplate(id, nullptr));
        ASSERT_NE(root, nullptr) << id;
        // Children of a window that was never shown report themselves invisible; without this the
        // loop below would skip every control and check nothing.
        root->show();
        for (QWidget* control : root->findChildren<QWidget*>()) {
            if (!control->isVisible())
                continue;
            EXPECT_LE(TextWidth(*control), control->width())
                << "template " << id << ", " << control->objectName().toStdString();
        }
    }
}

// The editor's own controls keep their classes and the icon ids become pictures.
TEST(UiTemplates, OwnControlsAndIconsAreBuilt) {
    std::unique_ptr<QWidget> rotation(CreateFromTemplate(169, nullptr));
    std::unique_ptr<QWidget> style(CreateFromTemplate(145, nullptr));
    std::unique_ptr<QWidget> palette(CreateFromTemplate(129, nullptr));
    ASSERT_TRUE(rotation && style && palette);
    EXPECT_EQ(rotation->findChildren<DrawArea*>().size(), 1);
    EXPECT_EQ(style->findChildren<DrawButton*>().size(), 2);
    for (auto* owned : style->findChildren<DrawButton*>())
        EXPECT_TRUE(owned->property(kControlIdProperty).isValid()) << owned->objectName().toStdString();
    // Counted so that the test cannot pass merely because no button had an icon id.
    int icons = 0;
    for (auto* button : palette->findChildren<QAbstractButton*>()) {
        if (!button->property("iconId").isValid())
            continue;
        ++icons;
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_GT(icons, 0);
}

// Refuses the first OK, accepts the second; records what it saw.
class ProbeHandler : public DialogHandler {
public:
    int inits = 0, oks = 0, helps = 0;
    void OnInit(DialogControls&) override { ++inits; }
    void OnCommand(DialogControls&, int id, Notification notification) override {
        // The condition adds 1 when it holds and 0 otherwise, so other ids and other notifications
        // of 1097 leave the count alone.
        helps += id == 1097 && notification == Notification::Clicked;
    }
    // Counts before comparing: the first call gives 1 > 1, a refusal, the second 2 > 1, an
    // acceptance. The count belongs to the handler and is not reset in OnInit.
    bool OnOk(DialogControls&) override { return ++oks > 1; }
};

TEST(QtDialogHost, RoutesButtonsToTheHandler) {
    QWidget owner;
    QtDialogHost host(&owner);
    ProbeHandler handler;
    // RunDialog blocks until the dialog closes, so the clicks are queued beforehand and run inside
    // its event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QtDialogControls controls(dialog);
        qobject_cast<QPushButton*>(controls.Find(1097))->click();
        qobject_cast<QPushButton*>(controls.Find(kIdOk))->click(); // refused: stays open
        EXPECT_TRUE(dialog->isVisible());
        qobject_cast<QPushButton*>(controls.Find(kIdOk))->click();
    });
    // The result is the id that closed the dialog. OnOk ran twice but OnInit once, so the refused
    // OK did not start the dialog anew.
    EXPECT_EQ(host.RunDialog(103, handler), kIdOk);
    EXPECT_EQ(handler.inits, 1);
    EXPECT_EQ(handler.helps, 1);
    EXPECT_EQ(handler.oks, 2);
    // An unknown template returns 0 without opening anything, so no timer is needed to close it.
    EXPECT_EQ(host.RunDialog(4711, handler), 0);
}

// Neither a template dialog nor a message box floats its fixed layout in a larger window.
void ExpectFixedSize(QWidget* window) {
    // This ASSERT leaves only this helper, not its caller, which is why the callers test the
    // pointer again before rejecting the dialog.
    ASSERT_NE(window, nullptr);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->minimumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(QtDialogHost, DialogsAndMessageBoxesAreFixedInSize) {
    QWidget owner;
    QtDialogHost host(&owner);
    ProbeHandler handler;
    for (int id : {103, 160, 165}) {
        // One timer per dialog: each fires once, and the next RunDialog starts only after this
        // dialog was rejected.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            ExpectFixedSize(dialog);
            if (dialog)
                qobject_cast<QDialog*>(dialog)->reject();
        });
        host.RunDialog(id, handler);
    }
    QtUi ui(&owner);
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ExpectFixedSize(box);
        if (box)
            qobject_cast<QDialog*>(box)->reject();
    });
    ui.Message("Eine Meldung", kMsgOk);
}

} // namespace
} // namespace velmar::platform
