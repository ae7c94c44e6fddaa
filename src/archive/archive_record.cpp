/*
 * Converts an ArchiveRecord to and from its fixed 40-byte form: eight little-endian 16-bit numbers
 * at bytes 0 … 15, then three doubles at offsets 16, 24 and 32. encode and decode use the same
 * offsets, so a record written and read back is unchanged.
 */
#include "archive/archive_record.h"

#include <QtEndian>

#include <bit>

namespace {

constexpr int DatumOffset = 16;
constexpr int Super6Offset = 24;
constexpr int Spiel77Offset = 32;

void putDouble(char* out, double value) {
    // The double's bit pattern is moved as a 64-bit integer, so the stored byte order is
    // little-endian whatever the host's.
    qToLittleEndian<quint64>(std::bit_cast<quint64>(value), out);
}

double getDouble(const char* in) {
    return std::bit_cast<double>(qFromLittleEndian<quint64>(in));
}

} // namespace

void ArchiveRecord::encode(char* out) const {
    for (int i = 0; i < 8; ++i)
        qToLittleEndian<qint16>(Zahlen[i], out + 2 * i);
    putDouble(out + DatumOffset, Datum);
    putDouble(out + Super6Offset, Super6);
    putDouble(out + Spiel77Offset, Spiel77);
}

ArchiveRecord ArchiveRecord::decode(const char* bytes) {
    ArchiveRecord record;
    for (int i = 0; i < 8; ++i)
        record.Zahlen[i] = qFromLittleEndian<qint16>(bytes + 2 * i);
    record.Datum = getDouble(bytes + DatumOffset);
    record.Super6 = getDouble(bytes + Super6Offset);
    record.Spiel77 = getDouble(bytes + Spiel77Offset);
    return record;
}
