/*
 * Runs the checks for taking one tip into the list and stops at the first one that fails:
 * capacity, Superzahl, completeness, then range and doubled numbers for typed fields. The result
 * names the check that refused and the message to show. Ticket mode takes the marked numbers as
 * they are. Number mode pads each field and orders the numbers before the tip text is built.
 */
#include "tips/add_tip.h"

namespace AddTip {

namespace {

// Takes the result by value, so the fields padded so far go back to the caller together with the
// refusal.
Result refuse(Result result, Check check, Message message) {
    result.refusedBy = check;
    result.message = std::move(message);
    return result;
}

} // namespace

Result check(const Input& input) {
    Result result;
    // Copied before any check, so every refusal still returns the fields, padded up to the field
    // where the checks stopped.
    result.fields = input.fields;
    if (input.listFull)
        return refuse(result, Check::Capacity, fullMessage());
    if (input.superzahl.isEmpty())
        return refuse(result, Check::Superzahl, superzahlMessage());

    TipNumbers::Fields numbers;
    if (input.ticketMode) {
        // Set before the completeness check, so the caller can tell that ticket mode got this far
        // even when it refuses.
        result.collected = true;
        // Enter in the Superzahl list reaches here with the button disabled; a half-marked
        // ticket would give a broken tip text.
        if (input.marked.size() != qsizetype(numbers.size()))
            return refuse(result, Check::Completeness, incompleteMessage());
        // The marked numbers are already two-digit and ascending, so they are copied without
        // padding or ordering.
        for (int i = 0; i < int(numbers.size()); ++i)
            numbers[i] = input.marked.at(i);
    } else {
        for (QString& field : result.fields) {
            if (field.isEmpty())
                return refuse(result, Check::Completeness, incompleteMessage());
            // Padding happens in place, so a later range or doubles refusal shows the padded
            // texts.
            field = TipNumbers::padded(field);
        }
        if (const auto fault = TipNumbers::rangeFault(result.fields)) {
            // Tells the caller which field to give the focus to.
            result.faultyField = fault->field;
            return refuse(result, Check::Range, fault->message);
        }
        if (TipNumbers::hasDoubles(result.fields))
            return refuse(result, Check::Doubled, TipNumbers::doubledMessage());
        numbers = TipNumbers::ordered(result.fields);
    }
    result.tipText = TipNumbers::tipText(numbers, input.superzahl);
    return result;
}

// A linear, case-sensitive search for an exact match.
bool isListed(const QStringList& list, const QString& text) {
    return list.contains(text);
}

Message fullMessage() {
    return Message::info(QStringLiteral("Liste ist voll, kann keine weiteren Tips aufnehmen."), QStringLiteral("Sorry"),
                         Message::Icon::Critical);
}

Message superzahlMessage() {
    return Message::info(QStringLiteral("Geben Sie eine Superzahl ein."), std::nullopt, Message::Icon::Information);
}

Message incompleteMessage() {
    return Message::info(QStringLiteral("Ihre Tip-Liste ist noch nicht vollständig."), QStringLiteral("Unvollständig"),
                         Message::Icon::Information);
}

Message duplicateQuestion() {
    // The two lines of the question are joined by a carriage return.
    return Message::question(QStringLiteral("Dieser Tipp ist bereits in der Liste drin.") + QLatin1Char('\r') +
                                 QStringLiteral("Drotzdem einfügen?"),
                             QStringLiteral("Schon drin.."), Message::Icon::Question, Message::Button::No);
}

} // namespace AddTip
