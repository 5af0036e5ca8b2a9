// Building the frame from the menu table and the templates, and routing its input to app/.
#include "qt/QtMainWindow.h"

#include "app/Layout.h"
#include "app/MainMenu.h"
#include "app/WindowEvents.h"
#include "app/commands/CommandId.h"
#include "app/commands/RecentFiles.h"
#include "app/tools/Tools.h"
#include "platform/Clipboard.h"
#include "qt/EditorSettings.h"
#include "qt/IconSet.h"
#include "qt/PopupMenu.h"
#include "qt/QtLayersDock.h"
#include "qt/QtToolWindow.h"
#include "qt/UiTemplates.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace velmar::platform {

namespace {

// These ids pick the templates for the two side children. The constructor puts an empty widget in
// place of a template that yields none.
constexpr int kPaletteTemplate = 129;
constexpr int kStatusTemplate = 131;
// ConnectPalette and eventFilter both look the zoom field up by this id, so the event filter and
// the test inside it stay on the same control.
constexpr int kZoomFieldId = 1045;
// saveState writes this number into the layout and restoreState refuses a layout that carries
// another one. Raising it therefore discards remembered dock places, which is the way to drop
// layouts that no longer suit the docks.
constexpr int kLayoutVersion = 1;
const char* const kLayoutKey = "window/docks";

// Lays out the children whenever the client area changes size.
class ClientArea : public QWidget {
public:
    ClientArea(QWidget* parent, std::function<void()> layOut) : QWidget(parent), layOut_(std::move(layOut)) {}

protected:
    // This is the one place that calls LayOut. Qt holds back the resize event of a hidden widget
    // until it is shown, so the children the callback touches exist by then, although the
    // constructor makes them after this widget.
    void resizeEvent(QResizeEvent*) override { layOut_(); }

private:
    std::function<void()> layOut_;
};

// The local files of a drag that the editor opens.
std::vector<std::string> OpenableFiles(const QMimeData* data) {
    // Entries that are not local files or that AcceptsDroppedFile turns down are left out, and
    // missing data gives an empty list. dragEnterEvent and dropEvent both use this list, so a drag
    // is accepted by the same test that later picks the files.
    std::vector<std::string> paths;
    if (!data)
        return paths;
    for (const QUrl& url : data->urls()) {
        const std::string path = url.toLocalFile().toStdString();
        if (url.isLocalFile() && AcceptsDroppedFile(path))
            paths.push_back(path);
    }
    return paths;
}

// Builds the single int Qt uses for a key with its modifiers: the key code first, then one bit per
// modifier. Ctrl+Shift+S becomes 'S' | CTRL | SHIFT.
QKeySequence SequenceOf(const Accelerator& accelerator) {
    int key = 0;
    switch (accelerator.key) {
    case AcceleratorKey::Character:
        // Qt's codes for capital letters and digits equal their character codes, so no table is
        // needed.
        key = static_cast<int>(accelerator.character);
        break;
    case AcceleratorKey::Delete:
        key = Qt::Key_Delete;
        break;
    case AcceleratorKey::PageUp:
        key = Qt::Key_PageUp;
        break;
    case AcceleratorKey::PageDown:
        key = Qt::Key_PageDown;
        break;
    case AcceleratorKey::Function:
        // For function keys the character field holds the number of the key, counted from 1: 5
        // gives Key_F1 + 5 - 1, which is Key_F5.
        key = Qt::Key_F1 + static_cast<int>(accelerator.character) - 1;
        break;
    }
    if (accelerator.ctrl)
        key |= Qt::CTRL;
    if (accelerator.shift)
        key |= Qt::SHIFT;
    if (accelerator.alt)
        key |= Qt::ALT;
    return QKeySequence(key);
}

} // namespace

// The order matters: the client area comes first as parent of the rest, the control lookups follow
// once palette_ and status_ are final, and ConnectPalette and ConnectScrollBars need those lookups
// and the bars. The remembered layout is read last.
QtMainWindow::QtMainWindow() {
    setObjectName("Velmar");
    setWindowTitle("Velmar");
    // Merges the images of both icons into one QIcon, so that Qt can pick the nearest size for the
    // title bar, the task bar and the window switcher.
    QIcon icon = ProgramIcon(107);
    for (const QSize& size : ProgramIcon(108).availableSizes())
        icon.addPixmap(ProgramIcon(108).pixmap(size));
    setWindowIcon(icon);
    client_ = new ClientArea(this, [this] { LayOut(); });
    setCentralWidget(client_);
    palette_ = CreateFromTemplate(kPaletteTemplate, client_);
    status_ = CreateFromTemplate(kStatusTemplate, client_);
    // LayOut, the lookups and the accessors dereference palette_ and status_ without a test, so
    // neither may stay null.
    if (!palette_)
        palette_ = new QWidget(client_);
    if (!status_)
        status_ = new QWidget(client_);
    canvas_ = new QtCanvas(client_);
    horizontal_ = new QScrollBar(Qt::Horizontal, client_);
    vertical_ = new QScrollBar(Qt::Vertical, client_);
    paletteControls_ = QtDialogControls(palette_);
    statusControls_ = QtDialogControls(status_);
    // The status fields are read-only and drawn as normal text; the keys stay with the canvas.
    for (auto* field : status_->findChildren<QLineEdit*>())
        field->setFocusPolicy(Qt::NoFocus);
    BuildMenu();
    BuildAccelerators();
    setAcceptDrops(true);
    ConnectPalette();
    ConnectScrollBars();
    // The frame is known only once a window manager has placed the window; until then a usual
    // one is assumed, and FitIntoScreen corrects it.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1280, 1024);
    // Gives 8 by 34 pixels. FitIntoScreen later takes the real difference between frameGeometry()
    // and the window's own size instead.
    constexpr int kAssumedFrameWidth = 2 * 4, kAssumedFrameHeight = 30 + 4;
    const WindowSize size =
        DefaultClientSize(screen.width(), screen.height(), kAssumedFrameWidth, kAssumedFrameHeight);
    resize(size.width, size.height);
    // The docks made later find their remembered places in this layout.
    restoreState(EditorSettings().value(kLayoutKey).toByteArray(), kLayoutVersion);
}

bool QtMainWindow::PlaceDock(QDockWidget* dock) {
    // Finds the dock by its object name in the state read by the constructor, so the name must be
    // set before this call and stay the same from run to run.
    const bool restored = restoreDockWidget(dock);
    if (!restored)
        addDockWidget(Qt::RightDockWidgetArea, dock);
    // Read before hide(), which would make the answer true for every dock. isHidden() is asked
    // rather than isVisible(), because a dock in a main window that is not yet shown is invisible
    // without having been closed. A dock without a remembered place never counts as closed.
    const bool closed = restored && dock->isHidden();
    dock->hide();
    return closed;
}

void QtMainWindow::RememberLayout() {
    EditorSettings().setValue(kLayoutKey, saveState(kLayoutVersion));
}

void QtMainWindow::FitIntoScreen() {
    QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return;
    const QRect available = shown->availableGeometry();
    // The frame minus the window's own size is what the window manager adds around it, so the
    // result is right only after the frame is known; WaitUntilPlaced sees to that.
    const QRect frame = frameGeometry();
    const WindowSize fitting = DefaultClientSize(available.width(), available.height(),
                                                 frame.width() - width(), frame.height() - height());
    // Only shrinks: a window smaller than the fitting size in one direction keeps that measure.
    if (width() > fitting.width || height() > fitting.height)
        resize(std::min(width(), fitting.width), std::min(height(), fitting.height));
    // Read again, since the resize above may have changed the frame.
    const QRect placed = frameGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. With an area from 0 to 1919 and a
    // frame 1000 wide at x 1200, the largest x is 1919 + 1 - 1000 = 920, so the window moves to
    // 920. For a frame wider than the area the inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow, and the left edge wins.
    const int x = std::clamp(placed.x(), available.left(),
                             std::max(available.left(), available.right() + 1 - placed.width()));
    const int y = std::clamp(placed.y(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - placed.height()));
    if (x != placed.x() || y != placed.y())
        move(x, y);
}

// Handles events while it waits, so timers, paints and input handlers can run before it returns. A
// hidden window returns at once, as it would never be exposed and the loop would use up its full
// time.
void QtMainWindow::WaitUntilPlaced() {
    if (!isVisible())
        return;
    QElapsedTimer waited;
    waited.start();
    // Ends at the first exposure or after about a second, whichever comes first, so a window
    // manager that never exposes the window cannot block the program start.
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The window manager's frame extents follow the mapping.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    FitIntoScreen();
    // Lets the move and resize from FitIntoScreen take effect before the caller goes on.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Turns the flat item table into nested menus with a stack of open popups: Popup pushes, End pops,
// and the other kinds act on the top one. Popup A, Command, Popup B, Command, End, End puts B
// inside A, with stack sizes 1, 1, 2, 2, 1, 0. The table must close each popup it opens and keep
// the other kinds inside a popup, since back() and pop_back() need a non-empty stack.
void QtMainWindow::BuildMenu() {
    std::vector<QMenu*> open;
    for (const MenuItem& item : MainMenuItems()) {
        const QString text = QString::fromUtf8(item.text);
        switch (item.kind) {
        case MenuItemKind::Popup: {
            QMenu* menu = open.empty() ? menuBar()->addMenu(text) : open.back()->addMenu(text);
            open.push_back(menu);
            break;
        }
        case MenuItemKind::End:
            open.pop_back();
            break;
        case MenuItemKind::Separator:
            open.back()->addSeparator();
            break;
        case MenuItemKind::RecentFiles:
            // The item adds no action of its own; it marks the popup now open as the one
            // FillRecentMenu fills.
            recentMenu_ = open.back();
            // Filled whenever the menu around it opens, so that it is greyed while empty.
            if (open.size() > 1)
                connect(open[open.size() - 2], &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
            break;
        case MenuItemKind::Command: {
            QAction* action = open.back()->addAction(text);
            const int id = item.id;
            // With the same id twice in the table the later action replaces the earlier one here,
            // and SetMenuChecked and UpdateEditMenu then reach only the later.
            actions_.insert(id, action);
            if (id == ToInt(CommandId::Undo) || id == ToInt(CommandId::Redo))
                action->setEnabled(false); // nothing to take back or redo yet
            // The edit menu is recognised by holding the Delete command, not by its text or place,
            // so moving that command to another popup moves the enabling rules with it.
            if (id == ToInt(CommandId::Delete))
                editMenu_ = open.back();
            connect(action, &QAction::triggered, this, [this, id] {
                // Check marks belong to the window logic; undo Qt's own toggling first.
                if (QAction* a = actions_.value(id); a && a->isCheckable())
                    a->setChecked(checked_.value(id));
                // Runs after the mark is put back. If the command calls SetMenuChecked, its new
                // mark stays; if it does not, the click leaves the mark as it was.
                OnWindowCommand(id);
            });
            break;
        }
        }
    }
    if (editMenu_)
        connect(editMenu_, &QMenu::aboutToShow, this, [this] { UpdateEditMenu(); });
}

// Builds the list afresh each time. clear() deletes the old actions and with them their
// connections, so repeated openings add no duplicates.
void QtMainWindow::FillRecentMenu() {
    if (!recentMenu_)
        return;
    recentMenu_->clear();
    int id = kRecentFileFirstId;
    for (const std::string& text : RecentFileMenuTexts()) {
        // Ids run on from the first one in the order of the texts: the third entry sends
        // kRecentFileFirstId + 2. These actions are not entered in actions_, so ActionFor does not
        // find them through this method.
        const int command = id++;
        QAction* action = recentMenu_->addAction(QString::fromStdString(text));
        connect(action, &QAction::triggered, this, [command] { OnWindowCommand(command); });
    }
    // Greys the entry that leads to this submenu, which sits in the menu around it.
    recentMenu_->menuAction()->setEnabled(!recentMenu_->isEmpty());
}

// Runs when the menu opens, so the enabled states are those of the last opening. An id that is
// missing from the menu table gives a null action and is passed over.
void QtMainWindow::UpdateEditMenu() {
    if (!editMenu_)
        return;
    const EditMenuState state =
        OnEditMenuAboutToShow(CurrentClipboard().HasText() || CurrentClipboard().HasSvg());
    if (QAction* paste = actions_.value(ToInt(CommandId::Paste)))
        paste->setEnabled(state.paste);
    if (QAction* selectAll = actions_.value(ToInt(CommandId::SelectAll)))
        selectAll->setEnabled(state.objects);
    if (QAction* undo = actions_.value(ToInt(CommandId::Undo)))
        undo->setEnabled(state.undo);
    if (QAction* redo = actions_.value(ToInt(CommandId::Redo)))
        redo->setEnabled(state.redo);
    for (int id : SelectionCommands())
        if (QAction* action = actions_.value(id))
            action->setEnabled(state.selection);
    // The submenu has no command id, so it is found by position. Separators count as entries too,
    // so adding or removing an item before it in the menu table also means changing
    // kIsometrySubmenuPosition.
    const QList<QAction*> entries = editMenu_->actions();
    if (entries.size() > kIsometrySubmenuPosition)
        entries[kIsometrySubmenuPosition]->setEnabled(state.selection);
}

// The keys are shortcuts of their own, not tied to the menu actions: they call OnWindowCommand
// directly, and a greyed menu entry does not hold back its key.
void QtMainWindow::BuildAccelerators() {
    for (const Accelerator& accelerator : MainAccelerators()) {
        auto* shortcut = new QShortcut(SequenceOf(accelerator), this);
        shortcut->setContext(Qt::WindowShortcut);
        // Copied for the lambda, which runs long after the loop's reference has ended.
        const int id = accelerator.id;
        connect(shortcut, &QShortcut::activated, this, [id] { OnWindowCommand(id); });
    }
}

void QtMainWindow::ConnectPalette() {
    for (auto* button : palette_->findChildren<QAbstractButton*>()) {
        // The template builder leaves the control id in a property of the widget; a button without
        // one reports id 0.
        const int id = button->property(kControlIdProperty).toInt();
        button->setFocusPolicy(Qt::NoFocus);
        // Connected to clicked and not to toggled, so setting a button's state from code sends no
        // command. isChecked() is read after the click, so a checkable button passes its new
        // state.
        connect(button, &QAbstractButton::clicked, this,
                [button, id] { OnPaletteCommand(id, button->isChecked()); });
    }
    if (auto* zoom = qobject_cast<QLineEdit*>(paletteControls_.Find(kZoomFieldId))) {
        // Focusing the field opens the zoom list, so it must not take the focus by tabbing.
        zoom->setFocusPolicy(Qt::ClickFocus);
        zoom->installEventFilter(this);
    }
}

// Sees the zoom field's events through the filter ConnectPalette installs. The call is queued with
// a zero timer, so the focus change is finished before OnZoomFieldFocus runs.
bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The focus that returns to the field when the zoom list closes opens no second list.
    if (event->type() == QEvent::FocusIn && watched == paletteControls_.Find(kZoomFieldId) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [] { OnZoomFieldFocus(); });
    // The event is only watched, never swallowed, so the field still takes the focus itself.
    return QMainWindow::eventFilter(watched, event);
}

// The palette keeps its width and the status bar its height. Both are read from the widgets and
// then set from the result, so LayoutChildren has to hand them back unchanged or they would drift
// with each resize.
void QtMainWindow::LayOut() {
    const ChildLayout layout =
        LayoutChildren(client_->width(), client_->height(), palette_->width(), status_->height());
    status_->setGeometry(layout.status.x, layout.status.y, layout.status.width, layout.status.height);
    palette_->setGeometry(layout.palette.x, layout.palette.y, layout.palette.width, layout.palette.height);
    // The scrollbars take the right and bottom edge of the canvas's place.
    const int across = vertical_->sizeHint().width(), down = horizontal_->sizeHint().height();
    // With a canvas place of 800 by 600 and bars 16 thick the canvas gets 784 by 584, the
    // horizontal bar starts 584 down, the vertical one 784 across, and a 16 by 16 corner stays
    // free. At least one pixel remains in a tiny window.
    const int width = std::max(layout.canvas.width - across, 1),
              height = std::max(layout.canvas.height - down, 1);
    canvas_->setGeometry(layout.canvas.x, layout.canvas.y, width, height);
    horizontal_->setGeometry(layout.canvas.x, layout.canvas.y + height, width, down);
    vertical_->setGeometry(layout.canvas.x + width, layout.canvas.y, across, height);
}

void QtMainWindow::ConnectScrollBars() {
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        // Settled here and captured by value, so the handler knows its direction without looking
        // at the bar again.
        const bool horizontal = bar == horizontal_;
        connect(bar, &QScrollBar::valueChanged, this, [this, horizontal](int value) {
            if (!syncingBars_)
                OnCanvasScrollBar(horizontal, value);
        });
    }
    // Closes the circle: a bar moved by the user goes to OnCanvasScrollBar, and after the canvas
    // has painted the bars are set from the view, whatever moved it.
    canvas_->SetPaintedHook([this] { SyncScrollBars(); });
}

void QtMainWindow::SyncScrollBars() {
    const ScrollBars bars = CanvasScrollBars(canvas_->width(), canvas_->height());
    // Set before the first change, because setRange alone can clamp the value and emit
    // valueChanged. Without the flag that signal would scroll the view from inside its own paint.
    syncingBars_ = true;
    for (auto [bar, state] : {std::pair{horizontal_, bars.horizontal}, std::pair{vertical_, bars.vertical}}) {
        bar->setRange(state.minimum, state.maximum);
        bar->setPageStep(state.page);
        bar->setSingleStep(kWheelStepPixels);
        // After setRange, since setValue clamps to the range in force and would cut a value that
        // is valid only in the new one.
        bar->setValue(state.value);
    }
    syncingBars_ = false;
}

void QtMainWindow::SetTitle(const std::string& title) {
    setWindowTitle(QString::fromUtf8(title.c_str()));
}

void QtMainWindow::SetMenuChecked(int commandId, bool checked) {
    // checked_ is the record that IsMenuChecked and the click handler read. It is kept also for an
    // id without a menu action.
    checked_.insert(commandId, checked);
    if (QAction* action = actions_.value(commandId)) {
        // Comes first, because Qt ignores setChecked on an action that is not checkable. Actions
        // never given a mark stay uncheckable.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

bool QtMainWindow::IsMenuChecked(int commandId) const {
    return checked_.value(commandId);
}

// Takes the same way as the close button, through closeEvent, so the window may still be open
// afterwards.
void QtMainWindow::Close() {
    close();
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
    // Unsaved changes are asked about first; "Abbrechen" or a failed save keeps the window.
    if (OnWindowClose()) {
        // Stored only when the window really closes; a refused close leaves the remembered layout
        // alone.
        RememberLayout();
        event->accept();
    } else
        event->ignore();
}

void QtMainWindow::FocusFrame() {
    // The canvas passes its keys to the same handlers as the frame and keeps them in Qt.
    canvas_->setFocus(Qt::OtherFocusReason);
}

int QtMainWindow::TrackPaletteMenu(int controlId, std::span<const PopupEntry> entries) {
    QWidget* field = paletteControls_.Find(controlId);
    // Opens 10 pixels up and left of the control's corner, or at the mouse pointer if the id has
    // no control.
    return RunPopupMenu(this, entries, field ? field->mapToGlobal(QPoint(-10, -10)) : QCursor::pos());
}

std::unique_ptr<ToolWindow> QtMainWindow::CreateToolWindow(int frameTemplateId,
                                                           std::span<const ToolPage> pages) {
    auto window = std::make_unique<QtToolWindow>(*this, frameTemplateId, pages);
    // A template without a frame gives null, before any dock is placed, so the caller has to test
    // the result.
    if (!window->Frame())
        return nullptr;
    window->SetClosedLastRun(PlaceDock(window->Dock()));
    return window;
}

std::unique_ptr<LayerList> QtMainWindow::CreateLayerList(LayerListHandler& handler) {
    auto list = std::make_unique<QtLayersDock>(*this, handler);
    list->SetClosedLastRun(PlaceDock(list->Dock()));
    return list;
}

void QtMainWindow::keyPressEvent(QKeyEvent* event) {
    const int key = LogicKey(event->key());
    // 0 marks a key the program logic does not use; Qt's default handling gets it.
    if (key == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Repeats of a key that is not meant to repeat are dropped here and not passed on to Qt
    // either.
    if (!event->isAutoRepeat() || RepeatsWhileHeld(key))
        OnWindowKeyDown(key, MouseFlags(event->modifiers(), {}));
}

void QtMainWindow::keyReleaseEvent(QKeyEvent* event) {
    const int key = LogicKey(event->key());
    if (key == 0) {
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    // On some platforms a held key sends releases between its repeats. Dropping those leaves one
    // key-up for the real release.
    if (!event->isAutoRepeat())
        OnWindowKeyUp(key, MouseFlags(event->modifiers(), {}));
}

} // namespace velmar::platform

namespace velmar::platform {

void QtMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Without this acceptance Qt sends no drop for the drag.
    if (!OpenableFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void QtMainWindow::dropEvent(QDropEvent* event) {
    // Copied out of the event and moved into the lambda, since the event and its data are gone
    // when the timer fires.
    std::vector<std::string> paths = OpenableFiles(event->mimeData());
    if (paths.empty())
        return;
    event->acceptProposedAction();
    // The question about unsaved changes comes after the drag has ended.
    QTimer::singleShot(0, this, [paths = std::move(paths)] { OnFilesDropped(paths); });
}

} // namespace velmar::platform
