/*
 * Table model of the prize classes with three columns: the class number, its win condition and how
 * many hits the last check gave that class. The row count is Gewinnklasse::Count whether or not a
 * check exists, so before setPruefung the hit column shows 0.
 */
#include "ui/archive_check_class_model.h"

void ArchiveCheckClassModel::setPruefung(std::shared_ptr<const ArchivPruefung::Pruefung> pruefung) {
    beginResetModel();
    m_pruefung = std::move(pruefung);
    endResetModel();
}

int ArchiveCheckClassModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Gewinnklasse::Count;
}

int ArchiveCheckClassModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ArchiveCheckClassModel::data(const QModelIndex& index, int role) const {
    // Qt::UserRole returns the same values as the display role, which gives the sort proxy numbers
    // rather than text to sort by.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole && role != Qt::TextAlignmentRole))
        return {};
    // Row 0 is class 1, and counts is read at the class number, so row 0 reads counts[1].
    const int klasse = index.row() + 1;
    if (role == Qt::TextAlignmentRole)
        return index.column() == 1 ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    switch (index.column()) {
    case 0:
        return klasse;
    case 1:
        return Gewinnklasse::bedingung(klasse);
    default:
        return m_pruefung ? QVariant(m_pruefung->result.counts[size_t(klasse)]) : QVariant(0);
    }
}

QVariant ArchiveCheckClassModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const names[] = {"Klasse", "Gewinnbedingung", "Treffer"};
    return section >= 0 && section < 3 ? QString::fromUtf8(names[section]) : QVariant();
}
