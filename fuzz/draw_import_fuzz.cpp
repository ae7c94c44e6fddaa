// Any file offered to the draw import, CSV or JSON.
#include "archive/draw_import.h"
#include "archive/ole_date.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DrawImport::Parsed parsed = DrawImport::parse(bytes);
    if (parsed.error && (!parsed.draws.empty() || !parsed.bad.empty()))
        std::abort();
    // What is taken is a valid draw of a whole day the date picker can show, nothing else.
    const double earliest = OleDate::fromDate(QDate(1601, 1, 1));
    for (const DrawImport::ParsedDraw& draw : parsed.draws) {
        const ArchiveRecord& r = draw.record;
        quint64 seen = 0;
        for (int i = 0; i < 6; ++i) {
            if (r.Zahlen[i] < 1 || r.Zahlen[i] > 49 || (seen >> r.Zahlen[i]) & 1)
                std::abort();
            seen |= quint64(1) << r.Zahlen[i];
        }
        if (r.Zahlen[6] < 0 || r.Zahlen[6] > 49 || r.Zahlen[7] < 0 || r.Zahlen[7] > 9)
            std::abort();
        if (r.Datum < earliest || r.Datum != std::trunc(r.Datum) || !OleDate::toDate(r.Datum))
            std::abort();
        if (r.Super6 < 0 || r.Super6 > 999999 || r.Spiel77 < 0 || r.Spiel77 > 9999999)
            std::abort();
    }
    return 0;
}
