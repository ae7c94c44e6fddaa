#pragma once

#include "app/message.h"

#include <QStringList>

#include <functional>
#include <optional>

class MaxGrenzeTipps;
class SettingsStore;
class TipLists;

// Taking many tips into the list at once (a system tip): all of them or none.
namespace AddTips {

using Ask = std::function<Message::Button(const Message&)>;

// Tips the question names one by one; the rest are counted.
constexpr int NamedDuplicates = 10;

struct Outcome {
    int added = 0;
    // The refusal or notice to show; none after tips were added or when the store refused (the
    // store reports that itself).
    std::optional<Message> message;
};

// `texts` are well-formed tip texts. When they do not all fit under the capacity limit nothing is
// added and the message says how many places are free. Texts already listed are named in one
// question: Yes takes them again, No leaves them out. The rest go into the store under the lowest
// free keys, one after the other as single adds would take them, in one transaction; then into
// both lists, which restore their orders once. Nothing changes when the store refuses.
Outcome Tips_Aufnehmen(SettingsStore& store, TipLists& tips, const MaxGrenzeTipps& capacity, const QStringList& texts,
                       bool tauschen, const Ask& ask);

Message capacityRefusal(qsizetype wanted, qsizetype free);
Message duplicateQuestion(const QStringList& listed);

} // namespace AddTips
