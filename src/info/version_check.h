#pragma once

#include "app/message.h"

#include <QString>
#include <QtGlobal>

#include <compare>

struct Version {
    int major = 0;
    int minor = 0;
    int revision = 0;

    // Part by part from the left.
    auto operator<=>(const Version&) const = default;
};

// Reading the update server's version file and the message it leads to.
namespace VersionCheck {

// Reads the text the way the first release did, by character position: major before the first point
// within positions 1–5, minor up to the next point within 10, revision up to the last point within 15.
// A revision with no point after it stays 0; a piece that is no number leaves its part unchanged.
Version parse(const QString& text);

// At most this many characters of the fetched text are shown as the version's name.
constexpr qsizetype MaxShownLength = 1000;

// The box for the fetched text; an empty text stands for a failed fetch.
Message result(const QString& fetched, const Version& own, const QString& website);
// The same against this program's version and website.
Message result(const QString& fetched);

} // namespace VersionCheck
