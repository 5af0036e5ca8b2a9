// The rows of the layers dock as a Qt item model over the window logic's handler: columns for
// visibility, lock, name and object count. It asks the handler only for the rows a view shows and
// keeps them until the next Refresh, so a list of any length costs what is on screen. Rows are
// renamed in place and reordered by dragging one between others.
#pragma once

#include "platform/LayerList.h"

#include <QAbstractTableModel>
#include <unordered_map>

namespace velmar::platform {

class LayerListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { VisibleColumn, LockColumn, NameColumn, CountColumn, ColumnCount };

    explicit LayerListModel(LayerListHandler& handler, QObject* parent = nullptr);

    // Reads the rows again: a new row count resets the model, otherwise every row is changed.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // A row dropped before row (or onto a row, or at the end) moves there.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    const LayerRow& Row(int row) const;

    LayerListHandler& handler_;
    int rows_ = 0;
    mutable std::unordered_map<int, LayerRow> cache_;
};

} // namespace velmar::platform
