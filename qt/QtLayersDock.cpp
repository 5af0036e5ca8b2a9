// Building the layers dock and passing clicks, edits, buttons and menu entries to the handler.
#include "qt/QtLayersDock.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace velmar::platform {

namespace {

// Builds the dock with its layer list, buttons and context menu, and hands what the user does to
// the handler. One table of actions feeds both the buttons and the menu, and either way the chosen
// action ends in OnAction. Rows are chosen by clicks, arrow keys or a right click. The way back is
// Refresh, which rereads the model, moves the view to the handler's current row and enables the
// buttons anew. Past construction nothing here calls it, so after a change the display waits for a
// Refresh from outside.
struct ActionText {
    LayerAction action;
    const char* button; // null: no button
    const char* entry;  // the context menu's entry, with its access key
};

// The order here is the order of the buttons in the grid and of the entries in the menu. The
// menu's separator follows Down, so moving that row moves the separator too.
constexpr ActionText kActions[] = {
    {LayerAction::New, "Neue Ebene", "&Neue Ebene"},
    {LayerAction::Delete, "Ebene löschen", "Ebene &löschen"},
    {LayerAction::Rename, nullptr, "Um&benennen"},
    {LayerAction::Up, "Nach oben", "Nach &oben"},
    {LayerAction::Down, "Nach unten", "Nach &unten"},
    {LayerAction::MoveSelection, "Auswahl auf diese Ebene", "&Auswahl auf diese Ebene"},
    {LayerAction::ShowAll, "Alle einblenden", "Alle &einblenden"},
};

// The arrow keys choose the layer above or below, as a click on its row would.
class RowKeys : public QObject {
public:
    RowKeys(QObject* parent, LayerListHandler& handler) : QObject(parent), handler_(handler) {}

protected:
    // Up and Down are swallowed even at the ends of the list, so the view never moves its own
    // current row ahead of the handler's; it follows in Refresh.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        const u32 row = handler_.CurrentRow();
        // Rows are unsigned, so row 0 must be kept from row - 1, which would wrap. Downwards, row
        // 2 of 3 stops because 3 < 3 is false.
        if (key == Qt::Key_Up && row > 0)
            handler_.OnChooseRow(row - 1);
        else if (key == Qt::Key_Down && row + 1 < handler_.RowCount())
            handler_.OnChooseRow(row + 1);
        return true;
    }

private:
    LayerListHandler& handler_;
};

// Tells the window logic when the user closes the dock by its own button.
class CloseWatch : public QObject {
public:
    CloseWatch(QObject* parent, std::function<void()>& closed) : QObject(parent), closed_(closed) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && closed_)
            closed_();
        // The event passes on, so the dock still closes.
        return false;
    }

private:
    // A reference to the dock object's own member: the filter is installed before any hook is set,
    // and a hook set or replaced later is still the one called.
    std::function<void()>& closed_;
};

} // namespace

QtLayersDock::QtLayersDock(QWidget& owner, LayerListHandler& handler) : handler_(handler) {
    dock_ = new QDockWidget(QStringLiteral("Ebenen"), &owner);
    dock_->setObjectName(QStringLiteral("layersDock"));
    dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                       QDockWidget::DockWidgetFloatable);
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock_->installEventFilter(new CloseWatch(dock_, closedHook_));
    dock_->hide();

    auto* content = new QWidget(dock_);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    model_ = new LayerListModel(handler, content);
    view_ = new QTreeView(content);
    view_->setObjectName(QStringLiteral("layerList"));
    view_->setModel(model_);
    // One height for every row lets the view place any of many thousand rows without asking
    // the others.
    view_->setUniformRowHeights(true);
    view_->setRootIsDecorated(false);
    view_->setItemsExpandable(false);
    view_->setAllColumnsShowFocus(true);
    // The view's selected row is the current layer (the model sets it in bold as well).
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    view_->setDragDropMode(QAbstractItemView::InternalMove);
    view_->setDefaultDropAction(Qt::MoveAction);
    view_->setDragDropOverwriteMode(false);
    view_->setDropIndicatorShown(true);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->installEventFilter(new RowKeys(view_, handler));
    QHeaderView* header = view_->header();
    // The name column takes the spare width, not the count column, which is last.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(LayerListModel::VisibleColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(LayerListModel::LockColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(LayerListModel::NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(LayerListModel::CountColumn, QHeaderView::ResizeToContents);
    header->resizeSection(LayerListModel::VisibleColumn, 26);
    header->resizeSection(LayerListModel::LockColumn, 26);
    // Room for about eight layers beside the properties panel above it.
    view_->setMinimumHeight(8 * view_->fontMetrics().height() + 40);
    layout->addWidget(view_, 1);

    auto* buttons = new QGridLayout;
    int cell = 0;
    for (const ActionText& text : kActions) {
        if (!text.button)
            continue;
        auto* button = new QPushButton(QString::fromUtf8(text.button), content);
        button->setAutoDefault(false);
        // A click on a button leaves the keyboard focus where it was, so the arrow keys go on
        // working in the list.
        button->setFocusPolicy(Qt::NoFocus);
        // The two long ones take a whole line.
        const bool wide = text.action == LayerAction::MoveSelection || text.action == LayerAction::ShowAll;
        if (wide) {
            cell += cell % 2;
            buttons->addWidget(button, cell / 2, 0, 1, 2);
            cell += 2;
        } else {
            buttons->addWidget(button, cell / 2, cell % 2);
            ++cell;
        }
        const LayerAction action = text.action;
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, action] { handler_.OnAction(action); });
        buttons_.emplace_back(action, button);
    }
    layout->addLayout(buttons);
    dock_->setWidget(content);

    QObject::connect(view_, &QTreeView::clicked, view_,
                     [this](const QModelIndex& index) { OnClicked(index); });
    QObject::connect(view_, &QWidget::customContextMenuRequested, view_,
                     [this](const QPoint& where) { ShowMenu(where); });
    Refresh();
}

// The content, the filters and the connections that capture this go with the dock, while
// closedHook_ still exists for the filter that refers to it.
QtLayersDock::~QtLayersDock() {
    delete dock_.data();
}

// Null for an action without a button, such as Rename.
QPushButton* QtLayersDock::Button(LayerAction action) const {
    for (const auto& [which, button] : buttons_)
        if (which == action)
            return button;
    return nullptr;
}

void QtLayersDock::OnClicked(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const auto row = static_cast<u32>(index.row());
    if (index.column() == LayerListModel::VisibleColumn)
        handler_.OnToggleHidden(row);
    else if (index.column() == LayerListModel::LockColumn)
        handler_.OnToggleLocked(row);
    else
        handler_.OnChooseRow(row);
}

void QtLayersDock::ShowMenu(const QPoint& where) {
    const QModelIndex index = view_->indexAt(where);
    // The row under the pointer is chosen before the entries ask whether they are enabled, so the
    // answers can reflect that row. A click on empty space keeps the current one.
    if (index.isValid())
        handler_.OnChooseRow(static_cast<u32>(index.row()));
    QMenu menu(view_);
    for (const ActionText& text : kActions) {
        QAction* entry = menu.addAction(QString::fromUtf8(text.entry));
        entry->setData(static_cast<int>(text.action));
        entry->setEnabled(handler_.IsActionEnabled(text.action));
        if (text.action == LayerAction::Down)
            menu.addSeparator();
    }
    // The point is in the viewport's coordinates, as indexAt takes it; mapping it from the view
    // itself would ignore the header's height.
    if (QAction* chosen = menu.exec(view_->viewport()->mapToGlobal(where)))
        handler_.OnAction(static_cast<LayerAction>(chosen->data().toInt()));
}

void QtLayersDock::Refresh() {
    // The model goes first, since the index below is checked against its row count.
    model_->Refresh();
    // The view's own selection follows the current layer, so keys and the eye see the same row.
    if (handler_.RowCount() > 0) {
        const QModelIndex current =
            model_->index(static_cast<int>(handler_.CurrentRow()), LayerListModel::NameColumn);
        // A model reset leaves the view without a current index, row -1, so the row is set again;
        // otherwise an unchanged row is left alone.
        if (view_->currentIndex().row() != current.row())
            view_->setCurrentIndex(current);
    }
    for (const auto& [action, button] : buttons_)
        if (button)
            button->setEnabled(handler_.IsActionEnabled(action));
}

// This moves the view's current row without telling the handler, so a caller that wants the layer
// chosen as well must do that itself.
void QtLayersDock::EditName(u32 row) {
    const QModelIndex index = model_->index(static_cast<int>(row), LayerListModel::NameColumn);
    view_->scrollTo(index);
    view_->setCurrentIndex(index);
    view_->edit(index);
}

// Hiding sends no close event, so the closed hook stays silent here and runs only for a real
// close.
void QtLayersDock::SetShown(bool shown) {
    if (!dock_)
        return;
    if (shown)
        dock_->show();
    else
        dock_->hide();
}

bool QtLayersDock::IsShown() const {
    // isVisible also depends on the owner window: before that is shown, this is false even after
    // SetShown(true).
    return dock_ && dock_->isVisible();
}

void QtLayersDock::SetClosedHook(std::function<void()> hook) {
    closedHook_ = std::move(hook);
}

} // namespace velmar::platform
