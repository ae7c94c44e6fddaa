/*
 * Splits a stored tip text into six number fields and its Superzahl for editing. It checks the
 * edited fields in the same order as a new typed tip before building the changed tip text.
 */
#include "tips/edit_tip.h"

#include "tips/tip_text.h"

namespace EditTip {

Parts split(const QString& tipText) {
    Parts parts;
    for (int i = 0; i < int(parts.numbers.size()); ++i)
        parts.numbers[i] = TipText::numberAt(tipText, i);
    // The Superzahl is taken as the last character of the stored text.
    parts.superzahl = tipText.right(1);
    return parts;
}

Result save(const TipNumbers::Fields& fields, const QString& superzahl) {
    Result result;
    result.fields = fields;
    for (QString& field : result.fields) {
        // An empty Superzahl refuses at the first field, before any field is padded.
        if (field.isEmpty() || superzahl.isEmpty()) {
            result.message = incompleteMessage();
            return result;
        }
        field = TipNumbers::padded(field);
    }
    if (const auto fault = TipNumbers::rangeFault(result.fields)) {
        result.message = fault->message;
        result.faultyField = fault->field;
        return result;
    }
    if (TipNumbers::hasDoubles(result.fields)) {
        result.message = TipNumbers::doubledMessage();
        return result;
    }
    // The ordered fields are returned, so the fields show the numbers ascending after saving.
    result.fields = TipNumbers::ordered(result.fields);
    result.tipText = TipNumbers::tipText(result.fields, superzahl);
    return result;
}

Message incompleteMessage() {
    return Message::info(QStringLiteral("Ihr geänderter Tipp, hat noch ein oder mehere leere Felder."),
                         QStringLiteral("Unvollständig"), Message::Icon::Information);
}

} // namespace EditTip
