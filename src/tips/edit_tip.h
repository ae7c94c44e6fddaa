#pragma once

#include "app/message.h"
#include "tips/tip_numbers.h"

// Changing one stored tip: taking the old tip apart and checking the changed one.
namespace EditTip {

struct Parts {
    TipNumbers::Fields numbers; // the two characters at each number position
    QString superzahl;          // the last character
};

Parts split(const QString& tipText);

struct Result {
    std::optional<Message> message;
    // The field texts to show afterwards: leading zeros added, ordered when the checks passed.
    TipNumbers::Fields fields;
    int faultyField = -1;
    QString tipText; // the changed tip when the checks passed
};

// Completeness, range, doubled numbers, then the ascending order.
Result save(const TipNumbers::Fields& fields, const QString& superzahl);

Message incompleteMessage();

} // namespace EditTip
