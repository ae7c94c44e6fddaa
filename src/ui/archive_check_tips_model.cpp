/*
 * Shows one row per tip of a finished check. Row r pairs result.tips[r] with the text tips[r], and
 * the tip number is r + 1. setPruefung resets the whole model. Without a check the table is empty,
 * and the best-class column uses a dash for tips that reached no class.
 */
#include "ui/archive_check_tips_model.h"

void ArchiveCheckTipsModel::setPruefung(std::shared_ptr<const ArchivPruefung::Pruefung> pruefung) {
    beginResetModel();
    m_pruefung = std::move(pruefung);
    endResetModel();
}

int ArchiveCheckTipsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_pruefung ? 0 : int(m_pruefung->result.tips.size());
}

int ArchiveCheckTipsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant ArchiveCheckTipsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_pruefung || index.row() >= rowCount())
        return {};
    const ArchivPruefung::TipSummary& tip = m_pruefung->result.tips[size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == 1 ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole && role != Qt::UserRole)
        return {};
    switch (index.column()) {
    case 0:
        return index.row() + 1;
    case 1:
        return m_pruefung->tips.value(index.row());
    case 2:
        // A tip with no class shows a dash, and it sorts one above Count, after every real class
        // in ascending order.
        if (tip.best == Gewinnklasse::Keine)
            return role == Qt::UserRole ? QVariant(Gewinnklasse::Count + 1) : QVariant(QStringLiteral("–"));
        return tip.best;
    default:
        return tip.hits;
    }
}

QVariant ArchiveCheckTipsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Answered before the display-role test, which passes every other role on to the base class.
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == 3)
        return QStringLiteral("Ziehungen, in denen der Tipp Klasse 9 oder besser erreicht hat");
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const names[] = {"Tipp Nr", "Tipp", "beste Klasse", "Treffer"};
    return section >= 0 && section < 4 ? QString::fromUtf8(names[section]) : QVariant();
}
