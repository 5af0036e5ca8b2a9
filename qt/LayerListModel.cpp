// What each cell of the layers dock shows, in-place renaming and reordering by dragging.
#include "qt/LayerListModel.h"

#include "qt/LayerIcons.h"

#include <QFont>
#include <QMimeData>
#include <QPalette>

namespace velmar::platform {

namespace {

// Presents the layers as a flat table and passes renames and moves on to the handler, which owns
// the data. The model keeps just the row count and a cache of rows, filled as cells are asked for
// and emptied by Refresh. Edits and drops change nothing in the model itself: the handler acts on
// them, and the result shows after the next Refresh. That call is therefore needed after every
// change to the layers.
const char* const kRowMime = "application/x-velmar-layer-row";

} // namespace

// The handler is kept by reference and must outlive the model. It is asked for its row count right
// here, so it has to be ready by then.
LayerListModel::LayerListModel(LayerListHandler& handler, QObject* parent)
    : QAbstractTableModel(parent), handler_(handler), rows_(static_cast<int>(handler.RowCount())) {}

void LayerListModel::Refresh() {
    // Cleared before any signal goes out, because views may read the rows again while the signal
    // is being handled.
    cache_.clear();
    const int rows = static_cast<int>(handler_.RowCount());
    // A different count needs a reset, which makes views drop their selection and any open editor.
    // With the same count dataChanged is enough and the selection stays.
    if (rows != rows_) {
        beginResetModel();
        // The count has to change between the begin and end calls, so that views never see it
        // change unannounced.
        rows_ = rows;
        endResetModel();
    } else if (rows > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, ColumnCount - 1));
    }
}

// A view asks for many roles of each cell; the cache turns these into one request to the handler
// per row. The reference points into the cache, so do not keep it across a Refresh.
const LayerRow& LayerListModel::Row(int row) const {
    auto found = cache_.find(row);
    if (found == cache_.end())
        found = cache_.emplace(row, handler_.Row(static_cast<u32>(row))).first;
    return found->second;
}

int LayerListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children. Without this test a row would seem to
    // contain the whole list again.
    return parent.isValid() ? 0 : rows_;
}

int LayerListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LayerListModel::data(const QModelIndex& index, int role) const {
    // Turns away an index that a view kept from a time with more rows.
    if (!index.isValid() || index.row() >= rows_)
        return {};
    const LayerRow& row = Row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == NameColumn)
            return QString::fromStdString(row.name);
        if (index.column() == CountColumn)
            return QString::number(row.objects);
        return {};
    case Qt::EditRole:
        // The editor starts with this text; without it, renaming would begin with an empty field.
        return index.column() == NameColumn ? QVariant(QString::fromStdString(row.name)) : QVariant();
    case Qt::DecorationRole:
        if (index.column() == VisibleColumn)
            return VisibilityIcon(!row.hidden);
        if (index.column() == LockColumn)
            return LockIcon(row.locked);
        return {};
    case Qt::ToolTipRole:
        if (index.column() == VisibleColumn)
            return row.hidden ? QStringLiteral("Ausgeblendet: klicken zum Einblenden")
                              : QStringLiteral("Sichtbar: klicken zum Ausblenden");
        if (index.column() == LockColumn)
            return row.locked ? QStringLiteral("Gesperrt: klicken zum Entsperren")
                              : QStringLiteral("Klicken zum Sperren");
        // Reached for the name and count columns, as the two icon columns have returned their own
        // hints.
        return row.current ? QStringLiteral("Aktuelle Ebene: neue Objekte kommen hierher") : QVariant();
    case Qt::FontRole:
        if (row.current) {
            QFont bold;
            // Only the weight is set; the view takes family and size from its own font.
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        // The current layer stands out also while the list has no focus.
        if (row.current)
            return QPalette().color(QPalette::Active, QPalette::Highlight).lighter(175);
        return {};
    case Qt::ForegroundRole:
        if (row.hidden)
            return QPalette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == CountColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant LayerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DecorationRole && section == VisibleColumn)
        return VisibilityIcon(true);
    if (role == Qt::DecorationRole && section == LockColumn)
        return LockIcon(true);
    if (role == Qt::DisplayRole && section == NameColumn)
        return QStringLiteral("Ebene");
    if (role == Qt::DisplayRole && section == CountColumn)
        return QStringLiteral("Objekte");
    if (role == Qt::ToolTipRole && section == VisibleColumn)
        return QStringLiteral("Sichtbar");
    if (role == Qt::ToolTipRole && section == LockColumn)
        return QStringLiteral("Gesperrt");
    // The base class is not asked, since it would put section numbers above the two icon columns.
    return {};
}

Qt::ItemFlags LayerListModel::flags(const QModelIndex& index) const {
    // Rows are dropped between rows only: the list root takes them, a row does not.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Selectable: the view drags the rows it has selected, the current layer's row.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() == NameColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool LayerListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != NameColumn || index.row() >= rows_)
        return false;
    // The name is not stored here and no dataChanged is sent; the cached row keeps the old name
    // until Refresh.
    handler_.OnRename(static_cast<u32>(index.row()), value.toString().toStdString());
    return true;
}

Qt::DropActions LayerListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList LayerListModel::mimeTypes() const {
    // A private type, so that text or files dragged over the list are not taken for a layer.
    return {kRowMime};
}

QMimeData* LayerListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // The indexes are the cells of the dragged row, so the first one is enough. Its row number
    // travels as decimal text, which dropMimeData reads back. The caller takes ownership of the
    // returned object.
    data->setData(kRowMime, QByteArray::number(indexes.first().row()));
    return data;
}

bool LayerListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                     const QModelIndex&) const {
    return data && action == Qt::MoveAction && data->hasFormat(kRowMime);
}

bool LayerListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    bool read = false;
    const int from = data->data(kRowMime).toInt(&read);
    // The list may have become shorter since the drag began, so the row is checked against the
    // present count.
    if (!read || from < 0 || from >= rows_)
        return false;
    // Before row, onto a row (its place), or behind the last row.
    int before = parent.isValid() ? parent.row() : row;
    // A drop on the empty space below the rows comes with row -1 and no parent, and counts as
    // behind the last row.
    if (before < 0 || before > rows_)
        before = rows_;
    // Taking the row out moves the ones behind it up by one. Dragging row 1 to before row 4 gives
    // 3; dragging row 3 to before row 1 gives 1. Dropping row 2 before row 2 or 3 gives 2, which
    // is no move.
    const int to = before > from ? before - 1 : before;
    if (to != from)
        handler_.OnMoveRow(static_cast<u32>(from), static_cast<u32>(to));
    // The rows are moved by the handler's refresh; nothing is left for the view to remove.
    return false;
}

} // namespace velmar::platform
