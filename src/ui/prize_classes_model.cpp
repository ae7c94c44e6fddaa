/*
 * Table model for the prize classes, with rows for the classes 1 to Gewinnklasse::Count and
 * columns from the Column enum. It holds the counts and the quotes in cents as two arrays that are
 * set from outside. Each class's winnings are derived through Gewinnbilanz::berechnen. Edits are
 * accepted only in the Quote column, and every accepted or refused quote is reported by a signal.
 */
#include "ui/prize_classes_model.h"

#include "draw/money.h"

PrizeClassesModel::PrizeClassesModel(QObject* parent)
    : QAbstractTableModel(parent) {}

int PrizeClassesModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : Gewinnklasse::Count;
}

int PrizeClassesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

qint64 PrizeClassesModel::gewinn(int klasse) const {
    // The full balance is computed with zero tips and zero stake only to take one class's
    // winnings; klasse is 1-based, so class 1 reads element 0.
    return Gewinnbilanz::berechnen(m_anzahl, m_quoten, 0, 0).gewinne.at(klasse - 1);
}

QVariant PrizeClassesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Gewinnklasse::Count)
        return {};
    const int klasse = index.row() + 1;
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column == Gewinnbedingung ? Qt::AlignLeft | Qt::AlignVCenter
                                                             : Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::EditRole && column == Quote) {
        // The editor starts from the amount without the currency sign, which the user need not type.
        QString text = Geld::format(m_quoten[index.row()]);
        text.chop(2);
        return text;
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Klasse:
        return QString::number(klasse);
    case Gewinnbedingung:
        return Gewinnklasse::bedingung(klasse);
    case Anzahl:
        return QString::number(m_anzahl[index.row()]);
    case Quote:
        return Geld::format(m_quoten[index.row()]);
    case Gewinn:
        return Geld::format(gewinn(klasse));
    default:
        return {};
    }
}

QVariant PrizeClassesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Klasse:
        return QStringLiteral("Klasse");
    case Gewinnbedingung:
        return QStringLiteral("Gewinnbedingung");
    case Anzahl:
        return QStringLiteral("Anzahl");
    case Quote:
        return QStringLiteral("Quote in €");
    case Gewinn:
        return QStringLiteral("Gewinn");
    default:
        return {};
    }
}

Qt::ItemFlags PrizeClassesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only Quote cells are editable; setData also refuses every other column on its own.
    if (index.isValid() && index.column() == Quote)
        f |= Qt::ItemIsEditable;
    return f;
}

bool PrizeClassesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != Quote || role != Qt::EditRole || index.row() >= Gewinnklasse::Count)
        return false;
    const int klasse = index.row() + 1;
    const QString text = value.toString();
    // Blank or whitespace-only text counts as 0 cents; any other text must pass Geld::parse.
    const std::optional<qint64> cents = text.trimmed().isEmpty() ? std::optional<qint64>(0) : Geld::parse(text);
    if (!cents) {
        emit quoteRefused(klasse, text);
        return false;
    }
    // The table confirms the shown text also when the user changed nothing: that is no change.
    if (*cents == m_quoten[index.row()])
        return true;
    m_quoten[index.row()] = *cents;
    // The signal spans Quote to Gewinn, because the winnings of the row follow from the quote.
    emit dataChanged(this->index(index.row(), Quote), this->index(index.row(), Gewinn));
    // It is emitted after the array holds the new quote, so listeners reading quoten() already see
    // it.
    emit quoteChanged(klasse, *cents);
    return true;
}

void PrizeClassesModel::setAnzahl(const std::array<int, Gewinnklasse::Count>& anzahl) {
    m_anzahl = anzahl;
    // The range covers every row from Anzahl to Gewinn, because every class's winnings follow from
    // its count.
    emit dataChanged(index(0, Anzahl), index(Gewinnklasse::Count - 1, Gewinn));
}

void PrizeClassesModel::setQuoten(const std::array<qint64, Gewinnklasse::Count>& quoten) {
    m_quoten = quoten;
    // The range covers every row from Quote to Gewinn, so the winnings are redrawn together with
    // the quotes.
    emit dataChanged(index(0, Quote), index(Gewinnklasse::Count - 1, Gewinn));
}
