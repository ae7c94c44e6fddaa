/*
 * Builds the state of the prize-class window from one evaluation and turns it into text. aus
 * copies the class counts, the positions and the evaluation list, and writes the draw in words.
 * liste later picks one class's tips out of that list by those positions.
 */
#include "draw/prize_class_result.h"

#include "draw/hit_list_text.h"

Gewinnklassenstand Gewinnklassenstand::aus(const Auswertungsergebnis& ergebnis, qint64 tipps, const Ziehungszahlen& z) {
    Gewinnklassenstand stand;
    stand.anzahl = ergebnis.klassenCounts;
    stand.positionen = ergebnis.klassenPositions;
    stand.texte = ergebnis.tips;
    stand.tipps = tipps;
    stand.ziehung = ziehungText(z);
    return stand;
}

QString Gewinnklassenstand::ziehungText(const Ziehungszahlen& z) {
    // Numbers as a person writes them: "3", not "03".
    const auto number = [](const QString& text) {
        bool ok = false;
        const int value = text.toInt(&ok);
        // Text that is no number, such as an empty field, stays as it is, while "07" becomes "7".
        return ok ? QString::number(value) : text;
    };
    QStringList numbers;
    for (const QString& n : z.zahlen)
        numbers.append(number(n));
    QString text = numbers.join(QStringLiteral(" · "));
    if (!z.zusatzzahl.isEmpty())
        text += QStringLiteral(", Zusatzzahl ") + number(z.zusatzzahl);
    if (!z.superzahl.isEmpty())
        text += QStringLiteral(", Superzahl ") + z.superzahl;
    return text;
}

Message Gewinnklassenstand::liste(int klasse) const {
    // A class outside 1 … 9 gives the same box as an empty class, so positionen is only indexed
    // for a valid class.
    if (klasse < 1 || klasse > Gewinnklasse::Count || anzahl[klasse - 1] == 0)
        return Message::info(QStringLiteral("Sorry, keine Treffer gefunden."), QStringLiteral("Zahlen zeigen"),
                             Message::Icon::Information);
    return Message::info(
        QStringLiteral("Auflistung der Gewinnklasse %1 (%2)\r\r").arg(klasse).arg(Gewinnklasse::bedingung(klasse)) +
            HitListText::lines(Trefferliste_Aus(texte, positionen[klasse - 1])),
        QStringLiteral("Trefferliste"), Message::Icon::Information);
}
