#include "exchange/datei_tools.h"

#include "app/capacity_limit.h"
#include "app/failure_reason.h"
#include "exchange/tip_file.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/tip_lists.h"

#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <vector>

namespace DateiTools {

namespace {

const QChar CR = QLatin1Char('\r');

Message doneMessage(const QString& text) {
    return Message::info(text, QStringLiteral("Fertig"), Message::Icon::Information);
}

Message loadedWithErrors(int loaded, const QString& reason) {
    return doneMessage(QString::number(loaded) +
                       QStringLiteral(" Datensätze wurden geladen, jedoch sind Fehler aufgetreten.") + CR +
                       QStringLiteral("Fehler: ") + reason);
}

// The index of a key written the canonical way ("Tip7", never "Tip07"), up to `max`.
std::optional<int> tipIndex(const QString& key, int max) {
    if (!key.startsWith(QLatin1String("Tip")) || key.size() < 4 || key.size() > 9)
        return std::nullopt;
    const QStringView digits = QStringView(key).mid(3);
    if (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > max)
        return std::nullopt;
    return value;
}

// The first key "Tip0" … "Tip<max>" that reads as the empty text, searched in memory: the keys in
// use are read once, and since the import only fills keys the search goes on where it stopped.
class FreeTipKeys {
public:
    FreeTipKeys(const SettingsStore& store, int max)
        : m_used(size_t(max) + 1, false) {
        for (const auto& [key, value] : store.entries(Keys::Tip)) {
            if (value.isEmpty())
                continue;
            if (const auto index = tipIndex(key, max))
                m_used[size_t(*index)] = true;
        }
    }
    std::optional<int> take() {
        while (m_next < m_used.size() && m_used[m_next])
            ++m_next;
        if (m_next >= m_used.size())
            return std::nullopt;
        m_used[m_next] = true;
        return int(m_next);
    }

private:
    std::vector<bool> m_used;
    size_t m_next = 0;
};

// The tips of a list with how often each stands there; taking one uses one of them up.
class ListedTips {
public:
    explicit ListedTips(const QStringList& tips) {
        for (const QString& tip : tips)
            ++m_counts[tip];
    }
    bool take(const QString& tip) {
        const auto it = m_counts.find(tip);
        if (it == m_counts.end() || it.value() == 0)
            return false;
        --it.value();
        return true;
    }

private:
    QHash<QString, int> m_counts;
};

QString tipsCount(int count) {
    return count == 1 ? QStringLiteral("1 Tipp") : QString::number(count) + QStringLiteral(" Tipps");
}

} // namespace

int alreadyListed(const QString& fileName, const TipLists& lists) {
    TipFileReader reader;
    if (lists.count() == 0 || !reader.open(fileName))
        return 0;
    ListedTips listed(lists.internal());
    int count = 0;
    while (const auto field = reader.next()) {
        if (!TipFile::isTipRecord(*field))
            break;
        if (listed.take(TipFile::trimBlanks(*field)))
            ++count;
    }
    return count;
}

Message skipListedQuestion(int count) {
    return Message::question(
        tipsCount(count) + (count == 1 ? QStringLiteral(" der Datei steht") : QStringLiteral(" der Datei stehen")) +
            QStringLiteral(" bereits in der Liste.") + CR +
            QStringLiteral("Sollen diese beim Laden übersprungen werden?") + CR + CR +
            QStringLiteral("Ja: nur die neuen Tipps werden geladen.") + CR +
            QStringLiteral("Nein: alle Tipps der Datei werden angehängt, auch die doppelten."),
        QStringLiteral("Lottozahlen laden"), Message::Icon::Question, Message::Button::Yes);
}

Message exportImpossibleMessage() {
    return Message::info(QStringLiteral("Export nicht möglich, es sind keine Tips vorhanden."),
                         QStringLiteral("Hinweis"), Message::Icon::Critical);
}

Message clearFirstQuestion() {
    return Message::question(QStringLiteral("Wollen Sie die vorhanden Tips zuvor alle löschen?"),
                             QStringLiteral("Frage"), Message::Icon::Question, Message::Button::No);
}

Message replaceQuestion(const QString& fileName, const QString& title) {
    return Message::question(QStringLiteral("Die Datei \"") + QFileInfo(fileName).fileName() +
                                 QStringLiteral("\" ist bereits vorhanden.") + CR +
                                 QStringLiteral("Soll sie ersetzt werden?"),
                             title, Message::Icon::Question, Message::Button::No);
}

ExportResult Tips_Exportieren(const SettingsStore& store, const QString& fileName) {
    ExportResult result;
    const auto failed = [&](const QString& platformText) {
        result.ok = false;
        result.written = 0;
        result.message = doneMessage(QStringLiteral("Das Speichern war Fehlerhaft.") + CR + QStringLiteral("Fehler: ") +
                                     FailureReason::forFileWrite(fileName, platformText));
        return result;
    };

    QSaveFile file(fileName);
    // Unbuffered: a buffered write cut short by a full disk can go unnoticed and commit a shortened file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.error() == QFileDevice::PermissionsError
                          ? QStringLiteral("Keine Berechtigung, hier zu speichern.")
                          : file.errorString());

    const auto entries = store.entries(Keys::Tip);
    QByteArray data;
    data.reserve(qsizetype(entries.size()) * TipFile::RecordLength);
    for (const auto& entry : entries)
        data += TipFile::encodeRecord(entry.second);
    // A short write or a failed commit leaves the old file as it was: that is reported, never a success.
    // After a short write the rest is tried again, which either finishes or names the cause.
    for (qint64 written = 0; written < data.size();) {
        const qint64 now = file.write(data.constData() + written, data.size() - written);
        if (now <= 0)
            return failed(file.errorString());
        written += now;
    }
    if (!file.commit())
        return failed(file.errorString());

    result.ok = true;
    result.written = int(entries.size());
    result.message = doneMessage(QStringLiteral("Speichern fertig.") + CR + QString::number(result.written) +
                                 QStringLiteral(" Datensätze wurden gespeichert"));
    return result;
}

ImportResult Tips_Importieren(SettingsStore& store, TipLists& lists, const QString& fileName, int anhaengen,
                              const MaxGrenzeTipps& capacity, bool tauschen, bool skipListed) {
    ImportResult result;
    const auto restoreOrders = [&] {
        lists.Tips2_Drehen();
        lists.Tips_Sortieren(tauschen);
    };

    TipFileReader reader;
    if (!reader.open(fileName)) {
        result.beforeRefresh.append(loadedWithErrors(0, reader.errorText()));
        restoreOrders();
        return result;
    }

    const int limit = capacity.Grenze() > 0 ? int(capacity.Grenze()) : 0;
    int countBefore = lists.count();
    bool invalid = false;
    bool storeFailed = false;
    int r = 1;
    // The lists take the tips once the store has committed them.
    QList<QPair<QString, QString>> taken;
    {
        SettingsStore::Transaction transaction(store);
        // Once the transaction has begun no other running copy can store anything: the lists catch
        // up with what one stored before, and the free keys are free when they are written. Tips
        // another copy stored since the lists were read are appended to, never written over.
        lists.followStore(store, tauschen);
        countBefore = lists.count();
        if (countBefore > 0)
            anhaengen = 1;
        std::optional<FreeTipKeys> freeKeys;
        if (anhaengen == 1)
            freeKeys.emplace(store, limit);
        ListedTips listed(skipListed ? lists.internal() : QStringList{});
        while (true) {
            const auto field = reader.next();
            if (!field)
                break;
            if (!TipFile::isTipRecord(*field)) {
                invalid = true;
                break;
            }
            const QString tip = TipFile::trimBlanks(*field);
            if (skipListed && listed.take(tip)) {
                ++result.skipped;
                continue;
            }
            // The rest of the file is still read: the user learns how many found no room.
            if (capacity.isFull(countBefore + int(taken.size()))) {
                ++result.leftOut;
                continue;
            }
            std::optional<int> index;
            if (anhaengen == 1)
                index = freeKeys->take();
            else
                index = r - 1;
            if (index && !store.write(Keys::Tip, Keys::tip(*index), tip))
                storeFailed = true;
            taken.append({tip, index ? Keys::tip(*index) : QString()});
            ++r;
        }
        if (!transaction.commit() && r > 1)
            storeFailed = true;
    }
    result.loaded = r - 1;

    if (storeFailed) {
        // The lists show what the store really holds, and the message says how much that is.
        lists.Tips_Lesen(store, tauschen);
        const int stored = qMax(0, lists.count() - countBefore);
        result.loaded = stored;
        result.afterRefresh.append(
            loadedWithErrors(stored, QStringLiteral("Die Tipps konnten nicht alle gespeichert werden.")));
        return result;
    }
    lists.appendAll(taken);

    if (result.leftOut > 0)
        result.beforeRefresh.append(Message::info(QStringLiteral("Liste ist voll, kann keine weiteren Tips aufnehmen."),
                                                  QStringLiteral("Sorry"), Message::Icon::Critical));
    QString counts;
    if (result.skipped > 0)
        counts += CR + QStringLiteral("Übersprungen, weil bereits in der Liste: ") + QString::number(result.skipped);
    if (result.leftOut > 0)
        counts += CR + QStringLiteral("Nicht geladen, weil die Liste voll ist: ") + QString::number(result.leftOut);
    if (invalid) {
        result.beforeRefresh.append(Message::info(
            QStringLiteral("Datei ist keine gültige Lottodatei !") + CR + QStringLiteral("Vorgang wird abgebrochen.") +
                CR + CR + QString::number(result.loaded) + QStringLiteral(" Datensätze wurden geladen.") + counts,
            QStringLiteral("Fehler"), Message::Icon::Critical));
    } else {
        result.afterRefresh.append(doneMessage(QStringLiteral("Fertig.") + CR + QString::number(result.loaded) +
                                               QStringLiteral(" Datensätze wurden geladen.") + counts));
    }
    restoreOrders();
    return result;
}

} // namespace DateiTools
