/*
 * Checks the update check: how a fetched version text is parsed into three numbers by the
 * positions of its points, how versions compare, and which message box each fetched text leads to.
 * Parsing never fails; pieces that cannot be read become 0. In the cases shown, only an empty or
 * blank text gives the critical box.
 */
#include "info/version_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Kept outside the anonymous namespace, so argument-dependent lookup finds it beside Version when
// gtest prints a mismatch.
void PrintTo(const Version& v, std::ostream* os) {
    *os << v.major << '.' << v.minor << '.' << v.revision;
}

namespace {

struct ParseCase {
    const char* text;
    Version expected;
};

// Readable, stable test names: control characters spelled out.
std::string shown(const char* text) {
    std::string out = "\"";
    for (const char* p = text; *p; ++p) {
        if (*p == '\r')
            out += "\\r";
        else if (*p == '\n')
            out += "\\n";
        else if (*p == '\t')
            out += "\\t";
        else
            out += *p;
    }
    return out + '"';
}

// Parameters print through shown(), so texts with line ends stay on one output line.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << shown(c.text);
}

class VersionParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(VersionParse, ReadsThePartsByPosition) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(VersionCheck::parse(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

// Leading zeros vanish, so 06 reads as 6. In 4.05.000000001. the last point is the fifteenth
// character and the revision is 1; with one more digit, as in 4.05.1234567890., it is the
// sixteenth and the revision stays 0. In 4.05.0001.7. the piece 0001.7 reads as 1.7 and rounds to
// 2. 32767 fits, 99999 does not, and -1 is read as negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionParse,
    ::testing::Values(ParseCase{"4.06.0001.", {4, 6, 1}}, ParseCase{"4.05.0001.", {4, 5, 1}},
                      // The revision counts only with a point after it.
                      ParseCase{"4.05.0002", {4, 5, 0}}, ParseCase{"5.0.0.", {5, 0, 0}},
                      ParseCase{"3.99.99.", {3, 99, 99}}, ParseCase{"4.06.0001.\r\n", {4, 6, 1}},
                      ParseCase{" 4.06.0001.", {4, 6, 1}},
                      // No point within the first five characters: the minor scan starts at position 7 (for the second
                      // text right on a point, so the minor piece is empty and the revision is read twice).
                      ParseCase{"12345.1.1.", {0, 1, 1}}, ParseCase{"123456.7.8.", {0, 0, 8}},
                      // The major point only counts within five, the minor within ten, the revision within fifteen.
                      ParseCase{"4.123456789.1.", {4, 0, 0}}, ParseCase{"4.05.1234567890.", {4, 5, 0}},
                      ParseCase{"4.05.000000001.", {4, 5, 1}}, ParseCase{"4.5.32767.", {4, 5, 32767}},
                      // A later point within reach reads the revision again from the longer piece, rounded.
                      ParseCase{"4.05.0001.7.", {4, 5, 2}}, ParseCase{"4.05.1.x.", {4, 5, 1}},
                      // Pieces that are no number, or too large for 16 bits, stay 0.
                      ParseCase{"", {0, 0, 0}}, ParseCase{"<html><body>404</body></html>", {0, 0, 0}},
                      ParseCase{"a.b.c.", {0, 0, 0}}, ParseCase{"4.99999.1.", {4, 0, 1}},
                      ParseCase{"-1.5.1.", {-1, 5, 1}}));

// Major decides first, then minor, then revision: 4.4.999 is older than 4.5.1 although its
// revision is larger.
TEST(VersionCompare, ComparesPartByPartFromTheLeft) {
    const Version own{4, 5, 1};
    EXPECT_GT((Version{4, 6, 1}), own);
    EXPECT_GT((Version{5, 0, 0}), own);
    EXPECT_GT((Version{4, 5, 2}), own);
    EXPECT_FALSE((Version{4, 5, 1}) > own);
    EXPECT_FALSE((Version{3, 99, 99}) > own);
    EXPECT_FALSE((Version{4, 4, 999}) > own);
}

struct ResultCase {
    const char* fetched;
    const char* text;
    Message::Icon icon;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << shown(c.fetched);
}

const char* const cannotReach = "Konnte auf das Internet nicht zugreifen oder Versionsdatei wurde nicht gefunden.";
const char* const upToDate = "Keine neue Version verfügbar, Sie sind auf den neusten Stand.";

class UpdateResult : public ::testing::TestWithParam<ResultCase> {};

// Every result box has no title and only an Ok button; only the icon tells an error from
// information.
TEST_P(UpdateResult, ShowsTheBoxForTheFetchedText) {
    const ResultCase& c = GetParam();
    const Message box = VersionCheck::result(QString::fromUtf8(c.fetched));
    EXPECT_EQ(box.text.toStdString(), c.text);
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_FALSE(box.title.has_value());
    EXPECT_EQ(box.buttons, Message::Buttons::Ok);
}

// 4.05.0002 without its final point reads as 4.5.0, so it is not newer. An HTML page parses to
// 0.0.0 and counts as up to date, not as unreachable.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateResult,
    ::testing::Values(ResultCase{"4.06.0001.",
                                 "Die Version 4.06.0001. wurde gefunden und liegt zum Download bereit.\rGehen Sie auf "
                                 "die Internetseite https://quotenblick.example und laden Sie sich die neue Version "
                                 "Kostenlos herunter.",
                                 Message::Icon::Information},
                      // The version is named with the blanks around it removed.
                      ResultCase{"  5.0.0. \r\n",
                                 "Die Version 5.0.0. wurde gefunden und liegt zum Download bereit.\rGehen Sie auf "
                                 "die Internetseite https://quotenblick.example und laden Sie sich die neue "
                                 "Version Kostenlos herunter.",
                                 Message::Icon::Information},
                      ResultCase{"4.05.0001.", upToDate, Message::Icon::Information},
                      ResultCase{"4.05.0002", upToDate, Message::Icon::Information},
                      ResultCase{"3.99.99.", upToDate, Message::Icon::Information},
                      ResultCase{"<html>Fehler</html>", upToDate, Message::Icon::Information},
                      ResultCase{"", cannotReach, Message::Icon::Critical},
                      ResultCase{"   ", cannotReach, Message::Icon::Critical},
                      ResultCase{" \r\n\t", cannotReach, Message::Icon::Critical}));

TEST(UpdateResult, NamesTheGivenWebsiteAgainstTheGivenVersion) {
    // The three-argument form compares against the given own version and names the given website.
    // The same text against 4.5.2 is up to date, because an equal version is not newer.
    const Message box = VersionCheck::result(QStringLiteral("4.05.0002."), Version{4, 5, 1}, QStringLiteral("W"));
    EXPECT_EQ(box.text.toStdString(), "Die Version 4.05.0002. wurde gefunden und liegt zum Download bereit.\r"
                                      "Gehen Sie auf die Internetseite W und laden Sie sich die neue Version "
                                      "Kostenlos herunter.");
    EXPECT_EQ(
        VersionCheck::result(QStringLiteral("4.05.0002."), Version{4, 5, 2}, QStringLiteral("W")).text.toStdString(),
        upToDate);
}

TEST(UpdateResult, ShowsAtMostAThousandCharactersOfTheVersionName) {
    // A 5006-character name that parses as 9.0.0 is newer, and only its first 1000 characters
    // appear in the text.
    const QString name = QStringLiteral("9.0.0.") + QString(5000, QLatin1Char('x'));
    const Message box = VersionCheck::result(name, Version{4, 5, 1}, QStringLiteral("W"));
    EXPECT_EQ(box.text, QStringLiteral("Die Version ") + name.left(1000) +
                            QStringLiteral(" wurde gefunden und liegt zum Download bereit.\r"
                                           "Gehen Sie auf die Internetseite W und laden Sie sich die neue Version "
                                           "Kostenlos herunter."));
}

} // namespace
