#pragma once

#include "archive/archive_record.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Writes the whole draw archive as a CSV list that the draw import reads back.
namespace DrawExport {

constexpr const char* Header = "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;Zusatzzahl;Superzahl;Super6;Spiel77";

// The header and one line per record in the given order, UTF-8, lines ending in CR LF.
QByteArray csv(const std::vector<ArchiveRecord>& records);
// Writes every record of lotto.sav in file order to `file` through a save file; the German reason
// when that failed.
std::optional<QString> Ziehungen_Exportieren(const QString& file);

} // namespace DrawExport
