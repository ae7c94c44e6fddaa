#pragma once

#include "app/message.h"

#include <QString>

// Captions the help texts quote, read from their controls when a box opens.
struct HelpCaptions {
    QString meinNeuerTipp;  // LabelText(0)
    QString zufall;         // cmd_Zufall
    QString aufnehmen;      // cmd_Aufnehmen
    QString loeschen;       // cmd_Löschen
    QString gezogeneZahlen; // LabelText(1)
    QString ziehung;        // cmd_Ziehung
    QString zeigen;         // cmd_Zeigen(0)
};

// The boxes of the menu "Hilfe" and the info box.
namespace HelpTexts {

constexpr int TopicCount = 5;

// The help box of the menu entry Menü_Hilfe(index), 0 to 4.
Message topic(int index, const HelpCaptions& captions);

// Help for what the program gained beside the five topics above: a menu caption and its box.
struct Topic {
    QString caption;
    Message box;
};
// The nine prize classes since 2013 and the window "Gewinnklassen".
Topic gewinnklassen();
// Importing and exporting the draw history.
Topic ziehungenImportExport();
// Checking the tips against every stored draw.
Topic archivPruefung();

// "Version 4.05.01": the ".0" is fixed text, so a minor of 12 reads "4.012".
QString versionLine(int major, int minor, int revision);

struct Contact {
    QString email;
    QString website;
    QString telephone;
};
Message infoBox(int major, int minor, int revision, const Contact& contact);
// The info box of this program, with its own version and addresses.
Message infoBox();

} // namespace HelpTexts
