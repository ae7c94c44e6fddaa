/*
 * Builds the four menus of the menu bar and a separate pop-up for the tip list, storing each
 * created action in a MainMenu member so the panels and windows can connect to it. Three local
 * helpers create actions, submenus and separators and give each an object name, so entries can be
 * found by name; indexed names come from Controls::indexed. The on-screen order of entries follows
 * only the order of the calls here. The pop-up is parented to the owner widget and never added to
 * the bar.
 */
#include "ui/main_menu.h"

#include "info/help_texts.h"
#include "ui/control_names.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using Controls::indexed;

namespace {

// The menu owns the new action. checkable defaults to false, so only entries that pass true can
// carry a check mark.
QAction* action(QMenu* menu, const QString& name, const QString& caption, bool checkable = false) {
    auto* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

QMenu* submenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    // The submenu's own action, the entry that appears in the parent menu, gets the same name, so
    // both the QMenu and that entry carry it.
    menu->menuAction()->setObjectName(name);
    return menu;
}

// Separators are actions too; naming them keeps them identifiable among the menu's children.
void separator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromUtf8(name));
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar, QWidget* owner) {
    bar->setObjectName(QStringLiteral("MenuBar"));

    lotto = bar->addMenu(QStringLiteral("&Lotto"));
    lotto->setObjectName(indexed("Menü", 0));
    clean = action(lotto, QStringLiteral("Menü_Clean"), QStringLiteral("&alle Tipp´s löschen"));
    tipClean[0] = action(lotto, indexed("Menü_TipClean", 0), QStringLiteral("\"&mein neuer Tipp\" löschen"));
    tipClean[1] = action(lotto, indexed("Menü_TipClean", 1), QStringLiteral("\"&gezogene Zahlen\" löschen"));
    QMenu* grenze = submenu(lotto, QStringLiteral("Menue_Grenze"), QStringLiteral("G&renze setzen"));
    // Five captions for the five maxAnzahl entries; the loop bound, this table and the member
    // array's size must all agree.
    static const char* const limits[] = {"&100 Einträge", "1.&000 Einträge", "&5.000 Einträge", "10.000 Ein&träge",
                                         "&30.000 Einträge"};
    for (int k = 0; k < 5; ++k)
        maxAnzahl[k] = action(grenze, indexed("Max_Anzahl", k), QString::fromUtf8(limits[k]), true);
    QMenu* farbe = submenu(lotto, QStringLiteral("MenueColor"), QStringLiteral("&Farbe"));
    colorTipp[0] = action(farbe, indexed("ColorTipp", 0), QStringLiteral("Farbe für &Eingabe"));
    colorTipp[1] = action(farbe, indexed("ColorTipp", 1), QStringLiteral("Farbe für &Tipp (Tippzettel)"));
    separator(lotto, "x");
    zahlenEx = action(lotto, QStringLiteral("Zahlen_Ex"), QStringLiteral("Lottozahlen &speichern"));
    zahlenIm = action(lotto, QStringLiteral("Zahlen_Im"), QStringLiteral("Lottozahlen &laden"));
    ziehungenImportieren =
        action(lotto, QStringLiteral("Ziehungen_Importieren"), QStringLiteral("Ziehungen &importieren…"));
    ziehungenAktualisieren =
        action(lotto, QStringLiteral("Ziehungen_Aktualisieren"), QStringLiteral("Ziehungen a&ktualisieren"));
    quelleDerZiehungen =
        action(lotto, QStringLiteral("Quelle_der_Ziehungen"), QStringLiteral("&Quelle der Ziehungen…"));
    ziehungenExportieren =
        action(lotto, QStringLiteral("Ziehungen_Exportieren"), QStringLiteral("Ziehungen e&xportieren…"));
    separator(lotto, "xx");
    ende = action(lotto, QStringLiteral("Menü_Ende"), QStringLiteral("&Ende"));

    anordnung = bar->addMenu(QStringLiteral("&Tipp Anordnung"));
    anordnung->setObjectName(indexed("Menü", 1));
    sort[0] = action(anordnung, indexed("Menü_Sort", 0), QStringLiteral("&Sortiert"), true);
    sort[1] = action(anordnung, indexed("Menü_Sort", 1), QStringLiteral("&Interne Folge"), true);
    // Only the first sort entry starts checked; the two are not placed in an action group here, so
    // the code answering them keeps them exclusive.
    sort[0]->setChecked(true);
    separator(anordnung, "menueLi");
    QMenu* eingabeart = submenu(anordnung, QStringLiteral("Eingabeart"), QStringLiteral("Tipp &Eingabeart"));
    tippEingabe[0] = action(eingabeart, indexed("TippEingabe", 0), QStringLiteral("&Zahleneingabe"), true);
    tippEingabe[1] = action(eingabeart, indexed("TippEingabe", 1), QStringLiteral("&Tippzettel"), true);
    anordnung->addSeparator();
    ohneZusatzzahl = action(anordnung, QStringLiteral("Ohne_Zusatzzahl"),
                            QStringLiteral("Ziehung &ohne Zusatzzahl (Regeln seit 2013)"), true);
    systemtipp = action(anordnung, QStringLiteral("Systemtipp_Aufnehmen"), QStringLiteral("Systemtipp &aufnehmen…"));

    hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(indexed("Menü", 2));
    static const char* const help[] = {"Hilfe zu \"&Meine Tipp´s\"", "Hilfe zu \"&Ziehung\"",
                                       "Hilfe zum &speichern und laden", "Hilfe zum Ziehungs&archiv", "&Tipp ändern"};
    // Entries Menü_Hilfe(0) to (4) take their captions from this table; InfoActions connects
    // hilfeThemen[i] to topic i.
    for (int i = 0; i < 5; ++i)
        hilfeThemen[i] = action(hilfe, indexed("Menü_Hilfe", i), QString::fromUtf8(help[i]));
    // The later topics supply their own captions, so each entry's text and the box InfoActions
    // shows for it come from the same HelpTexts topic; their names continue the index at 5.
    const HelpTexts::Topic later[] = {HelpTexts::gewinnklassen(), HelpTexts::ziehungenImportExport(),
                                      HelpTexts::archivPruefung()};
    for (int i = 0; i < 3; ++i)
        hilfeSpaeter[size_t(i)] = action(hilfe, indexed("Menü_Hilfe", 5 + i), later[i].caption);
    separator(hilfe, "xxx");
    info = action(hilfe, QStringLiteral("Menü_Info"), QStringLiteral("&Info über..."));

    sonstiges = bar->addMenu(QStringLiteral("&sonstiges"));
    sonstiges->setObjectName(QStringLiteral("Menü_sonstiges"));
    auswertung = action(sonstiges, QStringLiteral("Auswertung"), QStringLiteral("&Zahlenstatistik"));
    gewinnklassen =
        action(sonstiges, QStringLiteral("Gewinnklassen_Menü"), QStringLiteral("&Gewinnklassen (seit 2013)…"));
    archivPruefen =
        action(sonstiges, QStringLiteral("Archiv_Pruefen"), QStringLiteral("Tipps gegen das &Archiv prüfen…"));
    // Holds the web site and update entries that InfoActions answers.
    QMenu* internet = submenu(sonstiges, QStringLiteral("xxxxxxxx"), QStringLiteral("&Internet"));
    zurWebseite = action(internet, QStringLiteral("zurWebseite"), QStringLiteral("zur &Webseite"));
    newVersion = action(internet, QStringLiteral("New_Version"), QStringLiteral("nach neuer &Version suchen"));
    separator(sonstiges, "xxxx");
    warnung = action(sonstiges, QStringLiteral("Warnung"),
                     QStringLiteral("&Warnen, wenn Ziehungsarchiv kein Samstag oder Mittwoch ist"), true);

    // Parented to the owner rather than added to the bar, so it is destroyed with the owner and
    // opens only where code pops it up.
    tools = new QMenu(QStringLiteral("Tools"), owner);
    tools->setObjectName(QStringLiteral("Menü_Tools"));
    toolLoeschen = action(tools, QStringLiteral("Tool_Löschen"), QStringLiteral("Tipp &löschen"));
    toolAendern = action(tools, QStringLiteral("Tool_Ändern"), QStringLiteral("Tipp ä&ndern"));
}
