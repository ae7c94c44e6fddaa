#pragma once

#include "draw/prize_balance.h"
#include "draw/prize_classes.h"

#include <QAbstractTableModel>

#include <array>

// The table of the window "Gewinnklassen": one row per class 1 … 9 with its condition, the count
// of the last evaluation, the quote the user typed and the winnings. Only the quote is editable.
class PrizeClassesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Klasse, Gewinnbedingung, Anzahl, Quote, Gewinn, ColumnCount };

    explicit PrizeClassesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A quote typed into the table: an amount in German form, empty for none (0,00 €). Anything
    // else is refused: the quote stays and quoteRefused reports the text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setAnzahl(const std::array<int, Gewinnklasse::Count>& anzahl);
    void setQuoten(const std::array<qint64, Gewinnklasse::Count>& quoten);
    const std::array<int, Gewinnklasse::Count>& anzahl() const { return m_anzahl; }
    const std::array<qint64, Gewinnklasse::Count>& quoten() const { return m_quoten; }
    // Anzahl × Quote per class.
    qint64 gewinn(int klasse) const;

signals:
    void quoteChanged(int klasse, qint64 cents);
    void quoteRefused(int klasse, const QString& text);

private:
    std::array<int, Gewinnklasse::Count> m_anzahl{};
    std::array<qint64, Gewinnklasse::Count> m_quoten{};
};
