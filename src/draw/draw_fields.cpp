/*
 * Checks, keeps and hands on the draw typed into the eight draw fields. Ziehung_Pruefen works on a
 * copy of the texts and returns it padded, along with any refusal. nurZusatzzahlFehlt runs it
 * under both rules to spot a draw that lacks only the Zusatzzahl, the case heutigeRegelnFrage asks
 * about. Ziehung_Merken stores the texts inside one store transaction, and fromFields splits them
 * for the evaluation.
 */
#include "draw/draw_fields.h"

#include "draw/prize_classes.h"
#include "settings/keys.h"
#include "settings/settings_store.h"

namespace DrawFields {

bool nurZusatzzahlFehlt(const Texts& fields) {
    // Example: six distinct numbers with an empty field 13 are refused as incomplete by the old
    // rules and pass today's, giving true; a doubled number fails both rules, giving false.
    return fields[6].trimmed().isEmpty() && !Ziehung_Pruefen(fields, false).ok() && Ziehung_Pruefen(fields, true).ok();
}

Message heutigeRegelnFrage() {
    const QChar cr = QLatin1Char('\r');
    return Message::question(
        QStringLiteral("Bei der Ziehung fehlt nur die Zusatzzahl.") + cr + cr +
            QStringLiteral("Seit der Ziehung vom 04.05.2013 wird beim Lotto 6 aus 49 keine Zusatzzahl mehr gezogen.") +
            cr +
            QStringLiteral("Soll die Option \"Ziehung ohne Zusatzzahl (Regeln seit 2013)\" eingeschaltet und die "
                           "Ziehung ausgewertet werden?"),
        QStringLiteral("Ziehung ohne Zusatzzahl"), Message::Icon::Question, Message::Button::Yes);
}

Check Ziehung_Pruefen(const Texts& fields, bool ohneZusatzzahl) {
    Check check{fields, std::nullopt};
    Texts& f = check.fields;
    const int checked = ohneZusatzzahl ? 6 : 7;
    if (ohneZusatzzahl)
        f[6].clear();
    for (int i = 0; i < checked; ++i) {
        if (f[i].isEmpty()) {
            check.message = Message::info(QStringLiteral("Es fehlen noch Zahlen bei der Ziehung."),
                                          QStringLiteral("Unvollständig"), Message::Icon::Information);
            return check;
        }
        // Padding before the comparison makes "7" and "07" count as the same number.
        if (f[i].size() == 1)
            f[i].prepend(QLatin1Char('0'));
    }
    for (int i = 0; i < checked; ++i) {
        for (int j = i + 1; j < checked; ++j) {
            if (f[i] == f[j]) {
                check.message = Message::info(QStringLiteral("Eine Zahl ist doppelt."), QStringLiteral("Fehler"),
                                              Message::Icon::Exclamation);
                return check;
            }
        }
    }
    return check;
}

void Ziehung_Merken(SettingsStore& store, const Texts& fields) {
    SettingsStore::Transaction transaction(store);
    bool sameDraw = true;
    // The draw counts as the same only when all eight stored texts equal the new ones, the
    // Superzahl included.
    for (int i = 0; i < Count; ++i)
        sameDraw = sameDraw && store.read(Keys::Ziehung, Keys::zahl(i)) == fields[i];
    // The quotes typed in "Gewinnklassen" are the payouts of one draw: another draw does not win by them.
    if (!sameDraw) {
        for (int k = 1; k <= Gewinnklasse::Count; ++k)
            store.remove(Keys::Ziehung, Keys::quote(k));
    }
    for (int i = 0; i < Count; ++i)
        store.write(Keys::Ziehung, Keys::zahl(i), fields[i]);
    transaction.commit();
}

} // namespace DrawFields

Ziehungszahlen Ziehungszahlen::fromFields(const DrawFields::Texts& fields) {
    Ziehungszahlen z;
    for (int i = 0; i < 6; ++i)
        z.zahlen[i] = fields[i];
    z.zusatzzahl = fields[6];
    z.superzahl = fields[7];
    return z;
}
