// A draw and tip texts as the settings store or the clipboard might hold them: any bytes.
// Line 1 to 8 are the draw fields 7 … 14, every further line one tip text.
#include "app/pasted_text.h"
#include "draw/clipboard_draw.h"
#include "draw/draw_fields.h"
#include "draw/evaluation.h"
#include "draw/hit_list_text.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));

    DrawFields::Texts fields;
    for (int i = 0; i < DrawFields::Count && i < lines.size(); ++i)
        fields[i] = lines[i];
    const QStringList tips = lines.mid(DrawFields::Count);

    // The fast evaluation gives exactly the literal comparison's result.
    const Ziehungszahlen z = Ziehungszahlen::fromFields(fields);
    const Auswertungsergebnis fast = Tipps_Auswerten(tips, z);
    std::array<int, Trefferklasse::Count> counts{};
    std::array<Trefferliste, Trefferklasse::Count> lists;
    std::array<int, Gewinnklasse::Count> klassenCounts{};
    std::array<Trefferliste, Gewinnklasse::Count> klassenLists;
    for (int i = 0; i < tips.size(); ++i) {
        if (const auto k = Tipp_Einstufen(tips[i], z)) {
            ++counts[*k];
            lists[*k].push_back(Treffer{i, tips[i]});
        }
        if (const int g = Tipp_Gewinnklasse(tips[i], z)) {
            ++klassenCounts[g - 1];
            klassenLists[g - 1].push_back(Treffer{i, tips[i]});
        }
    }
    if (fast.counts != counts || fast.klassenCounts != klassenCounts)
        std::abort();
    for (int k = 0; k < Gewinnklasse::Count; ++k) {
        if (fast.klassenliste(k) != klassenLists[k])
            std::abort();
    }
    for (int k = 0; k < Trefferklasse::Count; ++k) {
        const Trefferliste fastList = fast.liste(k);
        if (fastList != lists[k])
            std::abort();
        const Message list = HitListText::Trefferliste_Zeigen(k, QString::number(fast.counts[k]), fastList);
        qsizetype breaks = 2 + fast.counts[k];
        for (const Treffer& t : fastList)
            breaks += t.tip.count(QLatin1Char('\r'));
        if (fast.counts[k] > 0 && list.text.count(QLatin1Char('\r')) != breaks)
            std::abort();
    }

    // An accepted draw has seven different numbers of at least two characters.
    const DrawFields::Check check = DrawFields::Ziehung_Pruefen(fields);
    if (check.ok()) {
        for (int i = 0; i < 7; ++i) {
            if (check.fields[i].size() < 2)
                std::abort();
            for (int j = i + 1; j < 7; ++j) {
                if (check.fields[i] == check.fields[j])
                    std::abort();
            }
        }
    }

    // A pasted draw is either fifteen digits, split two by two and one (without Zusatzzahl also
    // thirteen, the Zusatzzahl left empty), or a web text that names its Superzahl: six numbers
    // 01 … 49, a Zusatzzahl that is empty or 01 … 49, a Superzahl 0 … 9.
    const auto number = [](const QString& field, int lowest, int highest) {
        bool ok = false;
        const int value = field.toInt(&ok);
        return field.size() == 2 && field.at(0).isDigit() && field.at(1).isDigit() && ok && value >= lowest &&
               value <= highest;
    };
    QString kept;
    for (QChar c : text) {
        if (!PastedText::isBlank(c))
            kept.append(c);
    }
    for (const bool ohneZusatzzahl : {false, true}) {
        const auto pasted = ClipboardDraw::parse(text, ohneZusatzzahl);
        const auto* p = std::get_if<DrawFields::Texts>(&pasted);
        if (!p)
            continue;
        QString joined;
        for (const QString& field : *p)
            joined += field;
        if (joined == kept) {
            // The bare form: nothing but blanks was dropped.
            const bool thirteen = (*p)[6].isEmpty();
            if (thirteen && !ohneZusatzzahl)
                std::abort();
            for (int i = 0; i < DrawFields::Count; ++i) {
                const qsizetype expected = i == 6 && thirteen ? 0 : i < 7 ? 2 : 1;
                if ((*p)[i].size() != expected)
                    std::abort();
            }
            continue;
        }
        for (int i = 0; i < 6; ++i) {
            if (!number((*p)[i], 1, 49))
                std::abort();
        }
        if (!(*p)[6].isEmpty() && !number((*p)[6], 1, 49))
            std::abort();
        if ((*p)[7].size() != 1 || !((*p)[7].at(0) >= u'0' && (*p)[7].at(0) <= u'9'))
            std::abort();
        if (!text.contains(QLatin1String("SZ"), Qt::CaseInsensitive) &&
            !text.contains(QLatin1String("Superzahl"), Qt::CaseInsensitive))
            std::abort();
    }
    return 0;
}
