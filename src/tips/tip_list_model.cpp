#include "tips/tip_list_model.h"

TipListModel::TipListModel(const TipLists& lists, TipLists::View view, QObject* parent)
    : QAbstractListModel(parent)
    , m_lists(lists)
    , m_view(view) {}

int TipListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lists.texts(m_view).size());
}

QVariant TipListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const QStringList& texts = m_lists.texts(m_view);
    if (index.row() < 0 || index.row() >= texts.size())
        return QVariant();
    return texts.at(index.row());
}
