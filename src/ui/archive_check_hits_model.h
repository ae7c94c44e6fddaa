#pragma once

#include "archive/archive_check.h"

#include <QAbstractTableModel>

#include <memory>

// The best hits (classes 1 … 6) of a finished archive check: Datum, Tipp Nr, Tipp, Klasse.
// Qt::UserRole gives values that sort (dates, numbers).
class ArchiveCheckHitsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPruefung(std::shared_ptr<const ArchivPruefung::Pruefung> pruefung);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const ArchivPruefung::Pruefung> m_pruefung;
};
