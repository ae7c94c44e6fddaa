#include "archive/number_statistics.h"

#include "archive/archive_check.h"
#include "archive/ole_date.h"

NumberStatistics NumberStatistics::of(const std::vector<ArchiveRecord>& records) {
    NumberStatistics result;
    result.m_draws = int(records.size());
    for (const ArchiveRecord& record : records) {
        for (int i = 0; i < 7; ++i) {
            const qint16 value = record.Zahlen[i];
            if (value >= 1 && value <= Numbers)
                ++result.m_counts[value - 1];
        }
        // Before the Superzahl existed its place held 0, which is also a Superzahl: only the date tells.
        const qint16 superzahl = record.Zahlen[7];
        const auto date = OleDate::toDate(record.Datum);
        if (date && *date >= ArchivPruefung::ErsteSuperzahl && superzahl >= 0 && superzahl < Superzahlen) {
            ++result.m_superzahlen[superzahl];
            ++result.m_superzahlDraws;
        }
    }

    // Each place takes the most frequent number no earlier place holds; on equal counts the
    // smaller number stays, since a later one must be strictly more frequent to replace it.
    for (int k = 0; k < Places; ++k) {
        Place& place = result.m_places[k];
        for (int i = 1; i <= Numbers; ++i) {
            bool taken = false;
            for (int earlier = 0; earlier < k; ++earlier)
                taken = taken || result.m_places[earlier].number == i;
            if (!taken && result.m_counts[i - 1] > place.count) {
                place.count = result.m_counts[i - 1];
                place.number = i;
            }
        }
    }
    return result;
}

bool NumberStatistics::isTop(int number) const {
    for (const Place& place : m_places) {
        if (place.number != 0 && place.number == number)
            return true;
    }
    return false;
}

QString NumberStatistics::statusText() const {
    if (m_draws == 0)
        return QStringLiteral(" es konnte keine Ziehung gefunden werden");
    if (m_draws == 1)
        return QStringLiteral(" eine Ziehungen wurden gefunden und ausgewertet");
    return QLatin1Char(' ') + QString::number(m_draws) + QStringLiteral(" Ziehungen wurden gefunden und ausgewertet");
}

QString NumberStatistics::placeText(int place) const {
    const Place& p = m_places.at(place);
    if (p.number == 0)
        return QStringLiteral("?");
    return QString::number(p.number) + QStringLiteral(" (") + QString::number(p.count) + QStringLiteral("x)");
}
