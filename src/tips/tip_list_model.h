#pragma once

#include "tips/tip_lists.h"

#include <QAbstractListModel>

// One view of the tip lists for a QListView. Rows come and go one at a time as TipLists changes,
// so a single new or deleted tip does not make the view lay out every row again.
class TipListModel : public QAbstractListModel {
public:
    TipListModel(const TipLists& lists, TipLists::View view, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Called by TipLists around each change of its view.
    void beginInsert(int row) { beginInsertRows(QModelIndex(), row, row); }
    void endInsert() { endInsertRows(); }
    void beginRemove(int row) { beginRemoveRows(QModelIndex(), row, row); }
    void endRemove() { endRemoveRows(); }
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

private:
    const TipLists& m_lists;
    TipLists::View m_view;
};
