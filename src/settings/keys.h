#pragma once

#include <QString>

// Section and key names of the settings store, written exactly as the program has always stored them.
namespace Keys {

inline const QString Ziehung = QStringLiteral("LottoZiehung");
inline const QString Tolls = QStringLiteral("Tolls");
inline const QString Tip = QStringLiteral("Tip");

// Section "LottoZiehung"
inline const QString Sort = QStringLiteral("Sort");
inline const QString Color0 = QStringLiteral("Color0");
inline const QString Color1 = QStringLiteral("Color1");
inline const QString TippArt = QStringLiteral("TippArt");
inline const QString Datum = QStringLiteral("Datum");
inline const QString Super6 = QStringLiteral("Super6");
inline const QString Spiel77 = QStringLiteral("Spiel77");
inline const QString ErrorDay = QStringLiteral("ErrorDay");
// "Zahl0" … "Zahl7": draw fields 7 … 14
inline QString zahl(int i) {
    return QStringLiteral("Zahl") + QString::number(i);
}
// "TrefferZähler1" … "TrefferZähler8": totals of hit classes 0 … 7
inline QString trefferZaehler(int n) {
    return QStringLiteral("TrefferZähler") + QString::number(n);
}

// "Quote1" … "Quote9": the payout per winning tip of prize class 1 … 9 of the remembered draw,
// in euro cents; they go with the draw
inline QString quote(int klasse) {
    return QStringLiteral("Quote") + QString::number(klasse);
}

// Section "Tolls"
inline const QString MaxGrenze = QStringLiteral("MaxGrenze");
// Draws without Zusatzzahl (today's rules), Boolean text; default False
inline const QString OhneZusatzzahl = QStringLiteral("OhneZusatzzahl");
// Stake per tip in euro cents; default 120
inline const QString EinsatzProTipp = QStringLiteral("EinsatzProTipp");
inline const QString Date = QStringLiteral("Date");
inline const QString Time = QStringLiteral("Time");
// Height of the main window in logical pixels as the user left it; absent: the designed height
inline const QString Fensterhoehe = QStringLiteral("Fensterhoehe");
// The address the published draws are fetched from; default DefaultZiehungenQuelle
inline const QString ZiehungenQuelle = QStringLiteral("ZiehungenQuelle");

// Section "Quoten": the quotes typed for each draw, keyed by the draw's numbers and Superzahl in
// tip-text form ("03  11  17  28  40  49  - 5"); the value is the nine amounts in cents, joined by ";"
inline const QString Quoten = QStringLiteral("Quoten");

// Section "Tip": "Tip0", "Tip1", …
inline QString tip(int index) {
    return QStringLiteral("Tip") + QString::number(index);
}

// Defaults when read
constexpr int DefaultColor0 = 12648447;       // 0x00C0FFFF
constexpr int DefaultColor1 = 65535;          // 0x0000FFFF
constexpr qint64 DefaultEinsatzProTipp = 120; // 1,20 €
inline const QString DefaultZiehungenQuelle =
    QStringLiteral("https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json");

} // namespace Keys
