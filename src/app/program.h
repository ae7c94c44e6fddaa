#pragma once

#include <QString>

// Program constants held in one place.
namespace Program {

inline const QString Title = QStringLiteral("Quotenblick");
inline const QString WindowCaption = QStringLiteral("Lotto 6 aus 49 Auswerteprogramm");

constexpr int VersionMajor = QUOTENBLICK_VERSION_MAJOR;
constexpr int VersionMinor = QUOTENBLICK_VERSION_MINOR;
constexpr int VersionRevision = QUOTENBLICK_VERSION_PATCH;

// The maker's addresses. Fictitious placeholders until the program has a real home.
inline const QString Website = QStringLiteral("https://quotenblick.example");
inline const QString Email = QStringLiteral("kontakt@quotenblick.example");
inline const QString Telephone = QStringLiteral("keine Angabe");
// The version file on the update server; HTTPS so the text shown to the user is not tampered with.
inline const QString UpdateUrl = QStringLiteral("https://quotenblick.example/update/version_lotto.txt");

// Sizes of the main window in twips (15 twips are one logical pixel at the designed font; the
// windows scale them with Controls::tw).
constexpr int WideWidth = 10530;
constexpr int NarrowWidth = 7260;
constexpr int Height = 6615;

} // namespace Program
