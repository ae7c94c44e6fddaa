/*
 * Checks the help message boxes: the five numbered topics built from the captions the window
 * shows, the three later topics that carry their own menu caption, and the information box with
 * its version line. Each text separates paragraphs with carriage returns. Button captions appear
 * in quotation marks at the places where the given HelpCaptions put them, so renaming a button
 * changes the help text.
 */
#include "info/help_texts.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The seven captions as the window is designed: topic 0 quotes the first four, and topic 1 quotes
// the last three.
const HelpCaptions designCaptions{QStringLiteral("mein neuer Tipp"), QStringLiteral("Zufallstipp"),
                                  QStringLiteral("Aufnehmen"),       QStringLiteral("Löschen"),
                                  QStringLiteral("gezogene Zahlen"), QStringLiteral("viel Glück, Tipp auswerten"),
                                  QStringLiteral("Zeigen")};

// Expected text of topic 0 with the design captions. A \r splits it into two paragraphs, and
// "Drucken" is quoted although it is not a caption.
const char* const tipsText =
    "Geben Sie in den 6 Feldern bei \"mein neuer Tipp\" je eine Zahl zwischen 1 und 49 ein bzw. 6 Eingaben bei "
    "Lottozettel Einstellung, die Reihenfolge spielt keine Rolle. In das 7te Feld kommt die Superzahl. Bei drücken "
    "auf \"Zufallstipp\" füllen sich alle Felder per Zufall automatisch aus. Sind alle Angaben eingegeben, drücken "
    "Sie auf \"Aufnehmen\". Das Programm kontrolliert, daß keine Zahl doppelt und das dieser Tipp nicht schon "
    "vorhanden ist.\rIm PopUp-Menü kann die Sortierung der Tipps geändert werden. Um einen Tipp zu löschen, klicken "
    "Sie ihn an und drücken auf \"Löschen\" oder klicken Sie den Tipp doppelt an. Mit der Tastenkompination Strg+ "
    "linke Maustaste in der Übersicht, sehen Sie die Detailansicht eines Tipps. Und \"Drucken\", druckt alle Tipps "
    "aus.";

// Expected text of topic 1, quoting the last three captions.
const char* const drawText =
    "Geben Sie in den 6 Feldern bei \"gezogene Zahlen\" die Zahlen der aktuellen Ziehung ein, die Reihenfolge spielt "
    "keine Rolle. In das 7te Feld kommt die Zusatzzahl und in das 8te die Superzahl. Sind alle Angaben fertig, "
    "Drücken Sie auf \"viel Glück, Tipp auswerten\". Das Programm kontrolliert jetzt daß keine Zahl doppelt ist und "
    "sucht nun.\rBei Ergebnis, sieht man die Treffer, die rechten Felder zeigt die aktuelle Ziehung an, die linke "
    "alle Treffer seit der letzten Rücksetzung (Reset = Rücksetzung). Die Button \"Zeigen\" zeigen alle Tips die zu "
    "den Treffern gehören an.";

// Topics 2 to 4 quote no caption, so their texts do not change with the captions; the quoted
// "Laden" of topic 3 is a fixed word.
const char* const filesText =
    "Hier können Sie alle Zahlen in der Tipp-Liste, abspeichern und neu laden.\rWählen Sie beim speichern einen "
    "Namen Ihrer Wahl (default=Zahlen vom <Datum>.lotto), die Endung .lotto wird automatisch erzeugt und speichern "
    "Sie ihn ab.\rVorm laden wird wenn Tipps vorhanden sind gefragt, ob diese zuvor gelöscht werden sollen. Danach "
    "wählen Sie eine Lottodatei aus und öffnen diese. Schon evtl. vorhandene gleiche Tipps, werden doppelt angelegt.";

const char* const archiveText =
    "Hier werden die Zahlen der Ziehungen gespeichert. Geben Sie vor dem Speichern den Datum an (am besten der, wo "
    "die Ziehung war),mit der die Ziehung gesichert werden soll. Anhand des Datums wird eine zuladende Ziehung "
    "identifiziert. Dazu geben Sie den Datum vor, wo eine Ziehung stattfand und klicken anschliessend auf "
    "\"Laden\".";

const char* const editText =
    "Wollen Sie einen Tipp ändern oder löschen, klicken Sie doppelt mit der linken Maustaste auf den entsprechenden "
    "Tipp. Es öffnet sich ein kleines Menü wo Sie den gewünschten Vorgang auswählen können.";

// One topic index with its expected title and text.
struct TopicCase {
    int index;
    const char* title;
    const char* text;
};

// Prints only the index, keeping gtest's parameter output short instead of printing the whole
// text.
void PrintTo(const TopicCase& c, std::ostream* os) {
    *os << "topic " << c.index;
}

class HelpTopic : public ::testing::TestWithParam<TopicCase> {};

// Every numbered topic must be an information box with a title and only an Ok button.
TEST_P(HelpTopic, ShowsItsTextWithTheDesignCaptions) {
    const TopicCase& c = GetParam();
    const Message box = HelpTexts::topic(c.index, designCaptions);
    EXPECT_EQ(box.text.toStdString(), c.text);
    ASSERT_TRUE(box.title.has_value());
    EXPECT_EQ(box.title->toStdString(), c.title);
    EXPECT_EQ(box.icon, Message::Icon::Information);
    EXPECT_EQ(box.buttons, Message::Buttons::Ok);
}

INSTANTIATE_TEST_SUITE_P(AllTopics, HelpTopic,
                         ::testing::Values(TopicCase{0, "Hilfe zu Meine Tipp´s", tipsText},
                                           TopicCase{1, "Hilfe zur Ziehung", drawText},
                                           TopicCase{2, "Hilfe zum speichern und laden", filesText},
                                           TopicCase{3, "Hilfe zum Archiv", archiveText},
                                           TopicCase{4, "Tipp Ändern", editText}));

TEST(HelpTexts, QuoteTheCaptionsTheyAreGiven) {
    // Every caption gets a new value, so each quoted place is checked to follow its own field.
    HelpCaptions changed = designCaptions;
    changed.meinNeuerTipp = QStringLiteral("Ihr Tipp");
    changed.zufall = QStringLiteral("Glück");
    changed.aufnehmen = QStringLiteral("Übernehmen");
    changed.loeschen = QStringLiteral("Entfernen");
    changed.gezogeneZahlen = QStringLiteral("Ziehung vom Samstag");
    changed.ziehung = QStringLiteral("Auswerten");
    changed.zeigen = QStringLiteral("Liste");

    // Only the quoted forms, quotation marks included, are replaced, and the replacement is
    // case-sensitive. So the lower-case "zeigen" later in the draw text stays as it is.
    const QString tips = QString::fromUtf8(tipsText)
                             .replace(QStringLiteral("\"mein neuer Tipp\""), QStringLiteral("\"Ihr Tipp\""))
                             .replace(QStringLiteral("\"Zufallstipp\""), QStringLiteral("\"Glück\""))
                             .replace(QStringLiteral("\"Aufnehmen\""), QStringLiteral("\"Übernehmen\""))
                             .replace(QStringLiteral("\"Löschen\""), QStringLiteral("\"Entfernen\""));
    EXPECT_EQ(HelpTexts::topic(0, changed).text.toStdString(), tips.toStdString());

    const QString draw = QString::fromUtf8(drawText)
                             .replace(QStringLiteral("\"gezogene Zahlen\""), QStringLiteral("\"Ziehung vom Samstag\""))
                             .replace(QStringLiteral("\"viel Glück, Tipp auswerten\""), QStringLiteral("\"Auswerten\""))
                             .replace(QStringLiteral("\"Zeigen\""), QStringLiteral("\"Liste\""));
    EXPECT_EQ(HelpTexts::topic(1, changed).text.toStdString(), draw.toStdString());

    // "Drucken" and "Laden" are fixed words of the texts, not captions.
    EXPECT_TRUE(HelpTexts::topic(0, HelpCaptions{}).text.contains(QStringLiteral("Und \"Drucken\", druckt")));
    // A default HelpCaptions leaves an empty pair of quotes where the caption goes.
    EXPECT_TRUE(
        HelpTexts::topic(1, HelpCaptions{}).text.startsWith(QStringLiteral("Geben Sie in den 6 Feldern bei \"\" die")));
}

// The help for the prize classes, the draw history and the archive check: information boxes titled
// like their menu entries, the classes listed one to a line.
TEST(HelpTexts, LaterTopicsAreInformationBoxesTitledLikeTheirEntries) {
    // The three topics that have their own caption, checked together for shape and then one by one
    // for content.
    const HelpTexts::Topic topics[] = {HelpTexts::gewinnklassen(), HelpTexts::ziehungenImportExport(),
                                       HelpTexts::archivPruefung()};
    QStringList captions;
    for (const HelpTexts::Topic& topic : topics) {
        SCOPED_TRACE(topic.caption.toStdString());
        EXPECT_TRUE(topic.caption.startsWith(QStringLiteral("Hilfe zu")));
        captions.append(topic.caption);
        EXPECT_EQ(topic.box.title, topic.caption);
        EXPECT_EQ(topic.box.icon, Message::Icon::Information);
        EXPECT_EQ(topic.box.buttons, Message::Buttons::Ok);
        // Short paragraphs, each a whole sentence, quotation marks in pairs.
        const QStringList paragraphs = topic.box.text.split(QLatin1Char('\r'));
        EXPECT_GE(paragraphs.size(), 3);
        for (const QString& paragraph : paragraphs) {
            EXPECT_FALSE(paragraph.isEmpty());
            EXPECT_FALSE(paragraph.startsWith(QLatin1Char(' ')) || paragraph.endsWith(QLatin1Char(' ')))
                << paragraph.toStdString();
        }
        // An odd count of quotation marks would mean a quote left open.
        EXPECT_EQ(topic.box.text.count(QLatin1Char('"')) % 2, 0);
    }
    // Removing duplicates leaves three only if every caption differs.
    captions.removeDuplicates();
    EXPECT_EQ(captions.size(), 3);

    const QStringList lines = topics[0].box.text.split(QLatin1Char('\r'));
    ASSERT_GE(lines.size(), 11);
    const char* const classes[] = {"Klasse 1: 6 Richtige + Superzahl", "Klasse 2: 6 Richtige",
                                   "Klasse 3: 5 Richtige + Superzahl", "Klasse 4: 5 Richtige",
                                   "Klasse 5: 4 Richtige + Superzahl", "Klasse 6: 4 Richtige",
                                   "Klasse 7: 3 Richtige + Superzahl", "Klasse 8: 3 Richtige",
                                   "Klasse 9: 2 Richtige + Superzahl"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(lines[1 + k].toStdString(), classes[k]);
    // The header the import reads and the export writes.
    EXPECT_TRUE(topics[1].box.text.contains(
        QStringLiteral("\"Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;Zusatzzahl;Superzahl;Super6;Spiel77\"")));
    EXPECT_TRUE(topics[2].box.text.contains(QStringLiteral("07.12.1991")));
}

TEST(InfoBox, ShowsTitleVersionAndAddressesOnSevenLines) {
    // The default box has a name line, a tagline, the version line, an empty line and three
    // contact lines, joined by \r.
    const Message box = HelpTexts::infoBox();
    EXPECT_EQ(box.text.toStdString(), "Rizuzirivoz Uzozorevud\r"
                                      "Speziell für Lottogemeinschaften und Vielspieler\r"
                                      "Version 4.05.01\r"
                                      "\r"
                                      "Email: kontakt@quotenblick.example\r"
                                      "Internet: https://quotenblick.example\r"
                                      "Telefon: keine Angabe");
    ASSERT_TRUE(box.title.has_value());
    EXPECT_EQ(box.title->toStdString(), "Infobox");
    EXPECT_EQ(box.icon, Message::Icon::Information);
    EXPECT_EQ(box.buttons, Message::Buttons::Ok);
}

TEST(InfoBox, VersionLinePutsAFixedZeroBeforeMinorAndRevision) {
    // A literal 0 goes before minor and revision without padding: minor 5 becomes 05, minor 12
    // becomes 012, and revision 123 becomes 0123.
    EXPECT_EQ(HelpTexts::versionLine(4, 5, 1).toStdString(), "Version 4.05.01");
    EXPECT_EQ(HelpTexts::versionLine(4, 12, 0).toStdString(), "Version 4.012.00");
    EXPECT_EQ(HelpTexts::versionLine(10, 0, 123).toStdString(), "Version 10.00.0123");

    // The contacts are given as email, web address and phone, in that order, and replace the
    // defaults.
    const Message other =
        HelpTexts::infoBox(5, 12, 3, {QStringLiteral("a@b"), QStringLiteral("w"), QStringLiteral("1")});
    EXPECT_EQ(other.text.toStdString(), "Rizuzirivoz Uzozorevud\rSpeziell für Lottogemeinschaften und Vielspieler\r"
                                        "Version 5.012.03\r\rEmail: a@b\rInternet: w\rTelefon: 1");
}

} // namespace
