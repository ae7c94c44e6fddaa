#pragma once

#include "archive/archive_check.h"

#include <QAbstractTableModel>

#include <memory>

// Each tip of a finished archive check: Tipp Nr, Tipp, its best class and how often it reached
// class 9 or better. Qt::UserRole gives values that sort; a tip without a class sorts last.
class ArchiveCheckTipsModel : public QAbstractTableModel {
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
