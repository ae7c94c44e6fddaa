/*
 * Shows one row per best hit of a finished check. Each row follows the hit's draw index into draws
 * to get the date, and its tip index into tips to get the tip text. setPruefung resets the whole
 * model, and without a check the table is empty.
 */
#include "ui/archive_check_hits_model.h"

#include "app/german_date.h"

void ArchiveCheckHitsModel::setPruefung(std::shared_ptr<const ArchivPruefung::Pruefung> pruefung) {
    beginResetModel();
    m_pruefung = std::move(pruefung);
    endResetModel();
}

int ArchiveCheckHitsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_pruefung ? 0 : int(m_pruefung->result.best.size());
}

int ArchiveCheckHitsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant ArchiveCheckHitsModel::data(const QModelIndex& index, int role) const {
    // Rows past the end of best give no data, even for a valid index.
    if (!index.isValid() || !m_pruefung || index.row() >= rowCount())
        return {};
    const ArchivPruefung::Hit& hit = m_pruefung->result.best[size_t(index.row())];
    const QDate date = m_pruefung->draws[size_t(hit.draw)].date;
    // The alignment is answered before the role filter, for any role value.
    if (role == Qt::TextAlignmentRole)
        return index.column() == 1 || index.column() == 3 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                                          : QVariant();
    if (role != Qt::DisplayRole && role != Qt::UserRole)
        return {};
    switch (index.column()) {
    case 0:
        // The sort role gives the QDate itself, so sorting follows the calendar rather than the
        // German short text.
        return role == Qt::UserRole ? QVariant(date) : QVariant(GermanDate::shortForm(date));
    case 1:
        // Tip numbers are shown counting from 1: the tip at index 0 is "1".
        return hit.tip + 1;
    case 2:
        // QList::value gives an empty string if the tip index lies outside tips.
        return m_pruefung->tips.value(hit.tip);
    default:
        return hit.klasse;
    }
}

QVariant ArchiveCheckHitsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const names[] = {"Datum", "Tipp Nr", "Tipp", "Klasse"};
    return section >= 0 && section < 4 ? QString::fromUtf8(names[section]) : QVariant();
}
