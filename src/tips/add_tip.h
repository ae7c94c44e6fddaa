#pragma once

#include "app/message.h"
#include "tips/tip_numbers.h"

#include <QStringList>

// The checks of "Aufnehmen" in their order, and the tip text they build.
namespace AddTip {

enum class Check {
    None,         // passed: `tipText` holds the tip
    Capacity,     // the list is full
    Superzahl,    // no Superzahl chosen
    Completeness, // an empty field, or fewer than six marks on the ticket
    Range,        // a number above 49 or 0 that reached the fields without the key checks
    Doubled,      // two fields hold the same number
};

struct Input {
    bool ticketMode = false;
    TipNumbers::Fields fields; // number mode: the six field texts
    QStringList marked;        // ticket mode: the marked numbers, two digits, ascending
    QString superzahl;         // "" when none is chosen
    bool listFull = false;
};

struct Result {
    Check refusedBy = Check::None;
    std::optional<Message> message;
    // Number mode: the field texts to show afterwards (leading zeros added up to where a check stopped).
    TipNumbers::Fields fields;
    // The field to give the focus after a range refusal.
    int faultyField = -1;
    // Ticket mode: the checks got as far as collecting the marked numbers.
    bool collected = false;
    QString tipText;
};

Result check(const Input& input);

// Whether `text` stands in the list already (one pass over the list).
bool isListed(const QStringList& list, const QString& text);

Message fullMessage();
Message superzahlMessage();
Message incompleteMessage();
Message duplicateQuestion();

} // namespace AddTip
