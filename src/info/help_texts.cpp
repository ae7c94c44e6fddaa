/*
 * Builds the texts and message boxes behind the help menu and the info box. topic() picks one of
 * five older topics by index, and those topics quote control captions passed in as HelpCaptions,
 * so the help names the buttons as they currently read. Three newer topics each return a Topic
 * that pairs a menu caption with its box. Every box is made through box(), so all carry the
 * information icon, and paragraphs are joined with CR. infoBox() without arguments fills the
 * version and contact lines from Program.
 */
#include "info/help_texts.h"

#include "app/program.h"
#include "archive/draw_export.h"
#include "draw/prize_classes.h"

#include <QStringList>

namespace HelpTexts {

namespace {

// The quote mark placed around every caption the help texts name.
const QChar Q = QLatin1Char('"');
// The separator between all help paragraphs and between the info box lines: a carriage return, not
// a newline.
const QChar CR = QLatin1Char('\r');

// For example, quoted("Laden") puts a double quote on each side, so a caption stands out within
// the German sentences.
QString quoted(const QString& caption) {
    return Q + caption + Q;
}

// Help for the tip entry area. The four quoted captions come from the HelpCaptions given to
// topic(), so a renamed button is named correctly here; only the print caption is fixed text. The
// single CR splits the text into an entry paragraph and a list paragraph.
QString tipsHelp(const HelpCaptions& c) {
    return QStringLiteral("Geben Sie in den 6 Feldern bei ") + quoted(c.meinNeuerTipp) +
           QStringLiteral(" je eine Zahl zwischen 1 und 49 ein bzw. 6 Eingaben bei Lottozettel Einstellung, die "
                          "Reihenfolge spielt keine Rolle. ") +
           QStringLiteral("In das 7te Feld kommt die Superzahl. Bei drücken auf ") + quoted(c.zufall) +
           QStringLiteral(" füllen sich alle Felder per Zufall automatisch aus. Sind alle Angaben eingegeben, drücken "
                          "Sie auf ") +
           quoted(c.aufnehmen) + QStringLiteral(". Das Programm kontrolliert, daß keine Zahl ") +
           QStringLiteral("doppelt und das dieser Tipp nicht schon vorhanden ist.") + CR +
           QStringLiteral("Im PopUp-Menü kann die Sortierung der Tipps geändert werden. Um einen Tipp zu löschen, "
                          "klicken Sie ihn ") +
           QStringLiteral("an und drücken auf ") + quoted(c.loeschen) +
           QStringLiteral(" oder klicken Sie den Tipp doppelt an. Mit der Tastenkompination Strg+ linke Maustaste in "
                          "der Übersicht, sehen Sie ") +
           QStringLiteral("die Detailansicht eines Tipps. Und ") + quoted(QStringLiteral("Drucken")) +
           QStringLiteral(", druckt alle Tipps aus.");
}

// Help for entering a draw. Like tipsHelp, it quotes the live captions of the draw label and of
// the Ziehung and Zeigen buttons, with one CR between the entry paragraph and the result
// paragraph.
QString drawHelp(const HelpCaptions& c) {
    return QStringLiteral("Geben Sie in den 6 Feldern bei ") + quoted(c.gezogeneZahlen) +
           QStringLiteral(" die Zahlen der aktuellen Ziehung ein, die Reihenfolge spielt keine Rolle. ") +
           QStringLiteral("In das 7te Feld kommt die Zusatzzahl und in das 8te die Superzahl. Sind alle Angaben "
                          "fertig, Drücken Sie auf ") +
           quoted(c.ziehung) + QStringLiteral(". Das Programm kontrolliert jetzt daß keine Zahl ") +
           QStringLiteral("doppelt ist und sucht nun.") + CR +
           QStringLiteral("Bei Ergebnis, sieht man die Treffer, die rechten Felder zeigt die aktuelle Ziehung an, die "
                          "linke alle Treffer seit der letzten Rücksetzung (Reset = Rücksetzung). ") +
           QStringLiteral("Die Button ") + quoted(c.zeigen) +
           QStringLiteral(" zeigen alle Tips die zu den Treffern gehören an.");
}

// Needs no captions, so it takes no arguments; its two CRs make three paragraphs about saving and
// loading tip files.
QString filesHelp() {
    return QStringLiteral("Hier können Sie alle Zahlen in der Tipp-Liste, abspeichern und neu laden.") + CR +
           QStringLiteral("Wählen Sie beim speichern einen Namen Ihrer Wahl (default=Zahlen vom <Datum>.lotto), die "
                          "Endung .lotto wird automatisch erzeugt ") +
           QStringLiteral("und speichern Sie ihn ab.") + CR +
           QStringLiteral("Vorm laden wird wenn Tipps vorhanden sind gefragt, ob diese zuvor gelöscht werden sollen. "
                          "Danach wählen Sie eine Lottodatei aus und öffnen diese. ") +
           QStringLiteral("Schon evtl. vorhandene gleiche Tipps, werden doppelt angelegt.");
}

// One paragraph with no CR; the load button's caption is fixed text, not taken from HelpCaptions.
QString archiveHelp() {
    return QStringLiteral("Hier werden die Zahlen der Ziehungen gespeichert. Geben Sie vor dem Speichern den Datum "
                          "an (am besten der, wo die Ziehung war),") +
           QStringLiteral("mit der die Ziehung gesichert werden soll. Anhand des Datums wird eine zuladende Ziehung "
                          "identifiziert. Dazu geben Sie den Datum vor, wo eine Ziehung stattfand und klicken "
                          "anschliessend auf ") +
           quoted(QStringLiteral("Laden")) + QStringLiteral(".");
}

// The text of topic()'s fallback branch; it quotes no captions.
QString editHelp() {
    return QStringLiteral("Wollen Sie einen Tipp ändern oder löschen, klicken Sie doppelt mit der linken Maustaste auf "
                          "den entsprechenden Tipp. Es öffnet sich ein kleines Menü wo Sie den gewünschten Vorgang "
                          "auswählen können.");
}

// The one place where boxes are made: every help and info box gets the information icon and the
// title passed in.
Message box(const QString& text, const QString& title) {
    return Message::info(text, title, Message::Icon::Information);
}

// The caption serves twice, as the menu entry text and as the box title, so the two always match.
Topic helpTopic(const QString& caption, const QString& text) {
    return Topic{caption, box(text, caption)};
}

} // namespace

// The class list is generated, not written out: k runs from 1 to Gewinnklasse::Count, and each
// class adds one line ending in CR, made of "Klasse k: " followed by its condition from
// Gewinnklasse::bedingung. A change to the class conditions therefore shows up here without
// editing this text.
Topic gewinnklassen() {
    QString classes;
    for (int k = 1; k <= Gewinnklasse::Count; ++k)
        classes +=
            QStringLiteral("Klasse ") + QString::number(k) + QStringLiteral(": ") + Gewinnklasse::bedingung(k) + CR;
    // The paragraphs around the list quote window and menu captions as literals, so they must be
    // kept in step with those captions by hand.
    return helpTopic(
        QStringLiteral("Hilfe zu den Gewinnklassen"),
        QStringLiteral("Seit dem 04.05.2013 hat Lotto 6 aus 49 keine Zusatzzahl mehr, sondern neun Gewinnklassen:") +
            CR + classes +
            QStringLiteral("Richtige sind die Zahlen eines Tipps, die unter den 6 gezogenen Zahlen stehen; bei "
                           "+ Superzahl muss auch die Superzahl des Tipps die gezogene sein.") +
            CR + QStringLiteral("Jede Auswertung sortiert alle Tipps auch in diese Klassen ein. Das Fenster ") +
            quoted(QStringLiteral("Gewinnklassen")) + QStringLiteral(" (Menü ") + quoted(QStringLiteral("sonstiges")) +
            QStringLiteral(" oder der Button ") + quoted(QStringLiteral("Gewinnklassen…")) +
            QStringLiteral(" bei der Ziehung) zeigt, wie viele Tipps jede Klasse erreicht haben. Tragen Sie bei ") +
            quoted(QStringLiteral("Quote in €")) + QStringLiteral(" die Quoten der Ziehung ein und bei ") +
            quoted(QStringLiteral("Einsatz pro Tipp")) +
            QStringLiteral(" Ihren Einsatz, dann sehen Sie Gewinn, Einsatz und Bilanz. Mit ") +
            quoted(QStringLiteral("Zeigen")) +
            QStringLiteral(" oder einem Doppelklick auf eine Klasse werden ihre Tipps aufgelistet. Ändern sich die "
                           "Tipps, ist das Fenster bis zur nächsten Auswertung leer.") +
            CR + QStringLiteral("Für die Ziehungen von heute schalten Sie im Menü ") +
            quoted(QStringLiteral("Tipp Anordnung")) + QStringLiteral(" die Einstellung ") +
            quoted(QStringLiteral("Ziehung ohne Zusatzzahl (Regeln seit 2013)")) +
            QStringLiteral(" ein, dann bleibt das Feld der Zusatzzahl leer."));
}

// The CSV header shown in the text is DrawExport::Header converted from Latin-1, so the help
// quotes that constant itself rather than a copy.
Topic ziehungenImportExport() {
    return helpTopic(
        QStringLiteral("Hilfe zum Import und Export der Ziehungen"),
        QStringLiteral("Mit ") + quoted(QStringLiteral("Ziehungen importieren…")) + QStringLiteral(" (Menü ") +
            quoted(QStringLiteral("Lotto")) +
            QStringLiteral(" oder Menü der Zahlenstatistik) kommen viele Ziehungen auf einmal in das "
                           "Ziehungsarchiv, zum Beispiel alle Ziehungen seit 1955. Gelesen werden CSV-Dateien mit "
                           "einer Kopfzeile wie ") +
            quoted(QString::fromLatin1(DrawExport::Header)) +
            QStringLiteral(" (getrennt durch Semikolon, Komma oder Tabulator; die Spalten nach Zahl6 dürfen fehlen) "
                           "und die JSON-Datei des öffentlichen Ziehungsarchivs.") +
            CR +
            QStringLiteral("Neue Ziehungen werden angehängt. Steht ein Datum schon mit anderen Zahlen im Archiv, wird "
                           "einmal gefragt, ob diese ersetzt werden sollen. Was die Datei nicht enthält, zum Beispiel "
                           "die Zusatzzahl oder Spiel 77, bleibt im Archiv wie es ist. Fehlerhafte Zeilen werden "
                           "übersprungen und am Ende mit ihrer Zeilennummer genannt.") +
            CR + QStringLiteral("Mit ") + quoted(QStringLiteral("Ziehungen exportieren…")) +
            QStringLiteral(" wird das ganze Archiv in dieser Form als CSV-Datei gespeichert, so lässt es sich sichern "
                           "und wieder importieren."));
}

// Like the other newer topics, every caption here is a literal; nothing is read from HelpCaptions.
Topic archivPruefung() {
    return helpTopic(
        QStringLiteral("Hilfe zur Prüfung gegen das Archiv"),
        QStringLiteral("Mit ") + quoted(QStringLiteral("Tipps gegen das Archiv prüfen…")) + QStringLiteral(" (Menü ") +
            quoted(QStringLiteral("sonstiges")) +
            QStringLiteral(") sehen Sie, was Ihre Tipps in früheren Ziehungen erreicht hätten. Wählen Sie bei ") +
            quoted(QStringLiteral("von")) + QStringLiteral(" und ") + quoted(QStringLiteral("bis")) +
            QStringLiteral(" den Zeitraum und klicken Sie auf ") + quoted(QStringLiteral("Prüfen")) +
            QStringLiteral(". Jeder Tipp, der gerade in der Liste steht, wird mit jeder gespeicherten Ziehung des "
                           "Zeitraums verglichen, nach den neun Gewinnklassen. Eine lange Prüfung lässt sich mit ") +
            quoted(QStringLiteral("Abbrechen")) + QStringLiteral(" beenden.") + CR +
            QStringLiteral(
                "Die Tabellen zeigen die Treffer je Gewinnklasse, die besten Treffer (Klasse 1 bis 6) mit "
                "Datum und Tipp und für jeden Tipp seine beste Klasse. Ein Klick auf eine Spaltenüberschrift "
                "sortiert. Mit ") +
            quoted(QStringLiteral("Als CSV speichern…")) +
            QStringLiteral(" werden die besten Treffer in eine Datei geschrieben.") + CR +
            QStringLiteral("Vor dem 07.12.1991 gab es keine Superzahl: diese Ziehungen erreichen keine Klasse mit "
                           "Superzahl."));
}

// Indexes 0 to 3 select their own topics. Every other value, 4 as well as anything out of range,
// falls to the edit help, so a bad index still yields a box. The titles are fixed text, and only
// the first two topics use the captions.
Message topic(int index, const HelpCaptions& captions) {
    switch (index) {
    case 0:
        return box(tipsHelp(captions), QStringLiteral("Hilfe zu Meine Tipp´s"));
    case 1:
        return box(drawHelp(captions), QStringLiteral("Hilfe zur Ziehung"));
    case 2:
        return box(filesHelp(), QStringLiteral("Hilfe zum speichern und laden"));
    case 3:
        return box(archiveHelp(), QStringLiteral("Hilfe zum Archiv"));
    default:
        return box(editHelp(), QStringLiteral("Tipp Ändern"));
    }
}

// Minor and revision each follow a literal ".0" and are not padded: (4, 5, 1) gives "Version
// 4.05.01", while (4, 12, 3) gives "Version 4.012.03".
QString versionLine(int major, int minor, int revision) {
    return QStringLiteral("Version ") + QString::number(major) + QStringLiteral(".0") + QString::number(minor) +
           QStringLiteral(".0") + QString::number(revision);
}

Message infoBox(int major, int minor, int revision, const Contact& contact) {
    const QStringList lines = {
        QStringLiteral("Rizuzirivoz Uzozorevud"),
        QStringLiteral("Speziell für Lottogemeinschaften und Vielspieler"),
        versionLine(major, minor, revision),
        QString(),
        QStringLiteral("Email: ") + contact.email,
        QStringLiteral("Internet: ") + contact.website,
        QStringLiteral("Telefon: ") + contact.telephone,
    };
    // The seven lines are joined with CR. The empty QString leaves a blank line between the
    // version and the contact lines, and an empty contact field still prints its label.
    return box(lines.join(CR), QStringLiteral("Infobox"));
}

// Fills the general form from the Program constants, so the box shows the build's own version and
// contact details.
Message infoBox() {
    return infoBox(Program::VersionMajor, Program::VersionMinor, Program::VersionRevision,
                   Contact{Program::Email, Program::Website, Program::Telephone});
}

} // namespace HelpTexts
