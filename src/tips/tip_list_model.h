#pragma once

#include "tips/tip_lists.h"

#include <QAbstractListModel>

// One view of the tip lists for a QListView. It observes the lists, so rows come and go one at a
// time as they change and a single new or deleted tip does not make the view lay out every row again.
class TipListModel : public QAbstractListModel, public TipLists::Observer {
public:
    // Registers itself with `lists`.
    TipListModel(TipLists& lists, TipLists::View view, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void beginInsert(TipLists::View view, int row) override;
    void endInsert(TipLists::View view) override;
    void beginRemove(TipLists::View view, int row) override;
    void endRemove(TipLists::View view) override;
    void beginReset(TipLists::View view) override;
    void endReset(TipLists::View view) override;

    TipLists::View m_view;
};
