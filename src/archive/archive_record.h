#pragma once

#include <QtGlobal>

#include <array>

// One stored draw of lotto.sav (ArchivDatensatz): 40 bytes, little-endian, no padding.
//   0..15  Zahlen: eight signed 16-bit numbers (six drawn numbers, Zusatzzahl, Superzahl)
//  16..23  Datum: OLE Automation date as IEEE double
//  24..31  Super6, 32..39 Spiel77: whole numbers as IEEE doubles
struct ArchiveRecord {
    static constexpr int Size = 40;

    std::array<qint16, 8> Zahlen{};
    double Datum = 0;
    double Super6 = 0;
    double Spiel77 = 0;

    // Writes exactly Size bytes to `out`.
    void encode(char* out) const;
    // Reads exactly Size bytes from `bytes`.
    static ArchiveRecord decode(const char* bytes);
};
