/*
 * Shows one view of a TipLists, sorted or internal, to Qt item views. The rows are read from the
 * lists' texts on every request. The lists' insert, remove and reset notifications are passed on
 * as Qt row signals only when they concern this model's view.
 */
#include "tips/tip_list_model.h"

TipListModel::TipListModel(TipLists& lists, TipLists::View view, QObject* parent)
    : QAbstractListModel(parent)
    , m_view(view) {
    lists.addObserver(this);
}

int TipListModel::rowCount(const QModelIndex& parent) const {
    const TipLists* lists = observed();
    // The list is flat, so a valid parent has no rows. With no observed lists, the model shows no
    // rows.
    return parent.isValid() || !lists ? 0 : int(lists->texts(m_view).size());
}

QVariant TipListModel::data(const QModelIndex& index, int role) const {
    const TipLists* lists = observed();
    // The edit role returns the same text as the display role.
    if (!lists || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const QStringList& texts = lists->texts(m_view);
    if (index.row() < 0 || index.row() >= texts.size())
        return QVariant();
    return texts.at(index.row());
}

void TipListModel::beginInsert(TipLists::View view, int row) {
    // Notifications for the other view are ignored. Begin and end are filtered on the same view,
    // so they stay paired.
    if (view == m_view)
        beginInsertRows(QModelIndex(), row, row);
}

void TipListModel::endInsert(TipLists::View view) {
    if (view == m_view)
        endInsertRows();
}

void TipListModel::beginRemove(TipLists::View view, int row) {
    if (view == m_view)
        beginRemoveRows(QModelIndex(), row, row);
}

void TipListModel::endRemove(TipLists::View view) {
    if (view == m_view)
        endRemoveRows();
}

void TipListModel::beginReset(TipLists::View view) {
    // Used when a whole view is replaced, e.g. after a read or a sort.
    if (view == m_view)
        beginResetModel();
}

void TipListModel::endReset(TipLists::View view) {
    if (view == m_view)
        endResetModel();
}
